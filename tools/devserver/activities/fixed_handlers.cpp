/*
 * Serves the activities that have no rounds: sign-ins, one-time gifts, the growth plan, the first
 * recharge awards, bottle caps and the lottery. Most progress is kept in the player's permanent
 * states, as counts, day marks and masks of claimed awards. A claim handler finds its row with
 * rowAt, tests its own condition and then calls claim, which guards against a second claim and
 * grants the award. Request indexes count from 0, table rows from 1.
 */
#include "base/calendar.h"
#include "devserver/activities/prizes.h"
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "devserver/store/purchases.h"
#include "protocol/activities/fixed_messages.h"
#include "rules/activities/activity_rules.h"
#include "rules/activities/activity_tables.h"

#include <cstdint>
#include <limits>

namespace morvask::devserver {
namespace {

using namespace protocol;

/// By tier.
const Table<AwardData> kFirstRechargeAwards{"server/FirstRechargeTier"};
/// Its ids are those of LotteryData_temp.
const Table<PrizeRow> kLotteryPrizes{"server/LotteryPrize"};

/// None past the largest int, where a count that the server holds may lie.
template <class Row>
const Row& rowAt(const Table<Row>& table, int index) {
    // Index 0 is row 1. Adding 1 to the largest int would overflow, so that index takes the null
    // branch and is refused like a row that does not exist.
    return require(index < std::numeric_limits<int>::max() ? table.find(index + 1) : nullptr, ReturnCode::NOT_FOUND);
}

/// Gives one award of a series, once.
AwardData claim(const Player& player, StateKey series, int index, const AwardData& award) {
    // The one test made here is for a repeat. Whether the player has earned the award must be
    // settled by the caller beforehand.
    require(!player.states().hasAnyBit(series, claimBit(index)), ReturnCode::ALREADY_CLAIMED);
    player.states().setBits(series, claimBit(index));
    player.grant(award);
    return award;
}

/// A sign-in's reputation grows with every ten levels of the player, as the sign-in window shows it.
AwardData withLevelledReputation(AwardData award, int level) {
    // Rounds the tens up: levels 1 to 10 multiply by 1, levels 11 to 20 by 2. A reputation of 5 at
    // level 11 becomes 10. The award is a copy, so the table row keeps its base value.
    if (award.reputation > 0) award.reputation *= (level + 9) / 10;
    return award;
}

/// A missed day breaks neither count: no push could tell a client that stays logged in.
AwardData signIn(Context context, const DailyAttendance&) {
    const Player player{context};
    PermanentStateList& states = player.states();
    // The day's mark comes before the counts, so a refusal here leaves both of them and the award
    // untouched.
    player.claimDayMark(StateKey::DailySignDate);
    // Kept from before the count moves on, because it is also the index of today's award: with 0
    // signs so far the player gets row 1.
    const int signsOfCycle = states.get(StateKey::DailySignCount);
    states.set(StateKey::DailySignCount, dailySignsAfter(signsOfCycle, 1));
    states.set(StateKey::ContinuousSignCount, countedSignsAfter(states.get(StateKey::ContinuousSignCount), 1));

    const AwardData award = withLevelledReputation(
        rowAt(DailyAttendance_temp, signsOfCycle).awardAt(player.profile().vipLevel), player.level());
    player.grant(award);
    return award;
}

AwardData claimSignTier(Context context, const ContinueAttendance& request) {
    const Player player{context};
    const SignRow& tier = rowAt(ContinueAttendance_temp, request.awardIndex);
    // Reaching the day does not use up the count, so several tiers can be claimed one after
    // another from the same count.
    require(player.states().get(StateKey::ContinuousSignCount) >= tier.day, ReturnCode::CONDITIONS_NOT_MET);
    return claim(player, StateKey::ContinuousSignAwards, request.awardIndex,
                 withLevelledReputation(tier.awardAt(player.profile().vipLevel), player.level()));
}

AwardData claimOpeningGift(Context context, const GetOpenServerAward& request) {
    const Player player{context};
    const AwardData& gift = rowAt(OpenServer_temp, request.awardIndex);
    // Each time is cut to whole days before subtracting, so this counts midnights passed and not
    // spans of 24 hours. An account made 10 seconds before midnight has age 1 just 10 seconds
    // after it.
    const std::int64_t age = context.now() / kSecondsPerDay - player.profile().createTime / kSecondsPerDay;
    // Index 0 is due on the day of creation, index 1 from the next day. A gift from an earlier day
    // stays open until it is claimed.
    require(request.awardIndex <= age, ReturnCode::CONDITIONS_NOT_MET);
    return claim(player, StateKey::OpeningGifts, request.awardIndex, gift);
}

AwardData claimLevelGift(Context context, const GetGradePackageAward& request) {
    const Player player{context};
    const GradePackageRow& package = rowAt(GradePackage_temp, request.awardIndex);
    require(player.level() >= package.level, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    return claim(player, StateKey::LevelGifts, request.awardIndex, package.award);
}

DiamondsLeft buyGrowthPlan(Context context, const BuyGrowthPlan&) {
    const Player player{context};
    // The flag is tested before the payment, so a second purchase is refused without a charge.
    // claimGrowthStep reads the same flag.
    require(player.states().get(StateKey::GrowthPlanBought) == 0, ReturnCode::SOLD_OUT);
    require(player.profile().vipLevel >= kGrowthPlanVipLevel, ReturnCode::VIP_LEVEL_TOO_LOW);
    player.spendDiamonds(kGrowthPlanPrice);
    player.states().set(StateKey::GrowthPlanBought, 1);
    return {player.profile().gems};
}

AwardData claimGrowthStep(Context context, const GetGrowthPlanAward& request) {
    const Player player{context};
    const GrowthPlanRow& step = rowAt(GrowthPlan_temp, request.awardIndex);
    // Buying the plan pays out nothing by itself; each step still needs its own level and its own
    // claim.
    require(player.states().get(StateKey::GrowthPlanBought) != 0, ReturnCode::CONDITIONS_NOT_MET);
    require(player.level() >= step.playerLevel, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    return claim(player, StateKey::GrowthPlanAwards, request.awardIndex, step.award);
}

FirstRechargeOffer describeFirstRecharge(Context context, const CheckFirstRecharge&) {
    return {context.state<Purchases>().diamondPacks, kFirstRechargeAwards.rows()};
}

AwardData claimFirstRecharge(Context context, const GetFirstRecharge& request) {
    const AwardData& award = rowAt(kFirstRechargeAwards, request.tier);
    require(request.sdkType < std::ssize(kRechargeTierPacks), ReturnCode::NOT_FOUND);
    require(earnsRechargeTier(context.state<Purchases>().diamondPacks, request.sdkType, request.tier),
            ReturnCode::CONDITIONS_NOT_MET);
    // The claim bit depends on the tier alone, so a tier once taken cannot be taken again with a
    // different sdkType.
    return claim(Player{context}, StateKey::RechargeAwards, request.tier, award);
}

BottleCapBought buyBottleCap(Context context, const BuyBottleCap&) {
    const Player player{context};
    player.spendDiamonds(Prop_temp.at(propSid::kBottleCap).price);
    player.addProps(propSid::kBottleCap, 1);
    return {player.profile().gems, player.propCount(propSid::kBottleCap)};
}

LotteryDrawn drawLottery(Context context, const Lottery&) {
    const Player player{context};
    // The state holds the day of the last free draw. If that is today, this draw costs a cap;
    // otherwise it is free and marks the day, and the next one today must be paid for.
    if (player.states().get(StateKey::FreeLotteryDay) == player.today()) {
        player.spendProps(propSid::kBottleCap, 1);
    } else {
        player.claimDayMark(StateKey::FreeLotteryDay);
    }
    const LotteryPrize& prize = drawPrize(context.random(), kLotteryPrizes);
    // Worked out once, so that what is granted and what the reply shows are the same.
    const AwardData award = prize.awardOf(prize.count);
    player.grant(award);
    return {prize, award};
}

}  // namespace

void registerFixedActivities(Router& router) {
    router.on(signIn);
    router.on(claimSignTier);
    router.on(claimOpeningGift);
    router.on(claimLevelGift);
    router.on(buyGrowthPlan);
    router.on(claimGrowthStep);
    router.on(describeFirstRecharge);
    router.on(claimFirstRecharge);
    router.on(buyBottleCap);
    router.on(drawLottery);
}

}  // namespace morvask::devserver
