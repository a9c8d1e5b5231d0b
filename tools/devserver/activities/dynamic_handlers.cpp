/*
 * Answers two requests about the activities that open in rounds: describe shows an activity's
 * offers and the player's progress, and join takes part in it. Both first get the tally for the
 * request's sid from tallyOf, which refuses when no round is open, and then branch on the
 * activity's kind. Counts and claim masks live in that tally, except for the wheel, whose spins
 * are counted in the player's daily numbers. Tiers in requests count from 0 while table rows are
 * looked up from 1, and the tier number also chooses the claim bit.
 */
#include <variant>

#include "devserver/activities/prizes.h"
#include "devserver/activities/progress.h"
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/city/city_replies.h"
#include "rules/activities/activity_rules.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// Both the price that describeWheel shows and the one that turnWheel charges after the day's free
// spin.
constexpr int kWheelPrice = 30;

/// A draw costs `needGems` and wins from that up to `most`.
struct DiamondDrawRow {
    int needGems;
    int most;

    static DiamondDrawRow fromJson(const Json& json) { return {json.get<int>("needGems"), json.get<int>("most")}; }
};

struct SaleRow : TimeLimitGoods {
    static SaleRow fromJson(const Json& json) {
        // The inner braces fill the TimeLimitGoods base. hasBuyNum is left out because it depends
        // on the player; describeSale sets it on the copy it sends.
        return {{.sid = json.get<int>("sid"),
                 .allNum = json.get<int>("allNum"),
                 .price = json.get<int>("price"),
                 .lastPrice = json.get<int>("lastPrice"),
                 .buyNumOfEvery = json.get<int>("buyNumOfEvery"),
                 .propOrAircraftType = json.get<Type>("propOrAircraftType")}};
    }
};

/// Reaching `need` of a subject earns the award.
struct TierRow {
    int need;
    AwardData award;
    int subject;

    static TierRow fromJson(const Json& json) {
        // A table may leave out the subject. It is then 0, the same subject under which
        // countRecharge and countAttack add.
        return {json.get<int>("need"), json.get<AwardData>("award"), json.get("subject", 0)};
    }
};

const Table<PrizeRow> kWheelPrizes{"server/WheelPrize"};
const Table<DiamondDrawRow> kDiamondDraws{"server/DiamondDraw"};
const Table<SaleRow> kSale{"server/FlashSale"};
const Table<TierRow> kCumulativeTiers{"server/CumulativeRechargeTier"};
const Table<TierRow> kDailyTiers{"server/DailyRechargeTier"};
const Table<TierRow> kWarTiers{"server/GameOfWarTier"};
/// The subject is the aircraft to produce; the award is one entry of aircraft.
const Table<TierRow> kArmsRaceTiers{"server/ArmsRaceTier"};
/// By tier, the same for every resource.
const Table<AwardData> kCollectAwards{"server/CollectAward"};

/// A reply whose shape the request's sid decides.
template <class... Records>
struct OneOf {
    std::variant<Records...> record;

    // Writes the chosen record alone, with no mark of which one it is, so each sid must be
    // answered with the shape that its reader expects.
    void fields(Wire& wire) {
        std::visit([&](auto& chosen) { chosen.fields(wire); }, record);
    }
};

using AnyDetail = OneOf<Empty, BigWheelDetail, DrawDiamondDetail, TimeLimitBuyDetail, RechargeDetail,
                        CollectResourceDetail, GameOfWarDetail, ArmsRaceDetail>;
using AnyResult = OneOf<BigWheelResult, DrawDiamondResult, DiamondsLeft, TierClaim, AwardData>;

// The cast keeps the bits of the mask as they are, even where the highest one would make the
// stored int negative.
std::uint32_t claimedOf(const Tally& tally, int subject = 0) {
    return static_cast<std::uint32_t>(tally.claimed.get(subject));
}

// Details

BigWheelDetail describeWheel() {
    BigWheelDetail detail{.costDiamond = kWheelPrice};
    for (const PrizeRow& row : kWheelPrizes) detail.prizes.push_back(row.prize);
    return detail;
}

NextDiamondDraw nextDraw(const Tally& tally) {
    // The count of draws made picks the row: after 2 draws the next is row 3. Past the last row
    // the pointer is null, and the reply says that no draw is left, at a price of 0.
    const DiamondDrawRow* row = kDiamondDraws.find(tally.counts.get(0) + 1);
    return {row != nullptr, row ? row->needGems : 0};
}

TimeLimitBuyDetail describeSale(const Tally& tally) {
    TimeLimitBuyDetail detail;
    // The tally counts purchases by goods sid, the same key that buy raises.
    for (const SaleRow& row : kSale) detail.goods.emplace_back(row).hasBuyNum = tally.counts.get(row.sid);
    return detail;
}

// Serves both recharge activities. They differ in the table passed and in the tally, which tallyOf
// restarts each day for the daily one.
RechargeDetail describeRecharge(const Tally& tally, const Table<TierRow>& tiers) {
    RechargeDetail detail{tally.counts.get(0), claimedOf(tally)};
    for (const TierRow& tier : tiers) detail.award.push_back({tier.award, tier.need});
    return detail;
}

CollectResourceDetail describeCollecting(const Tally& tally) {
    CollectResourceDetail detail;
    // Rows carry no id, so their order matters: the first row is resource 1, the second is
    // resource 2. The numbers must match the ResourceId values that countCollected uses as
    // subjects.
    for (int resource = 1; CollectResourceDetail::Row & row : detail.rows) {
        row = {tally.counts.get(resource), claimedOf(tally, resource)};
        for (int place = 1; AwardData & award : row.awards) award = kCollectAwards.at(place++);
        ++resource;
    }
    return detail;
}

GameOfWarDetail describeWar(const Tally& tally) {
    GameOfWarDetail detail{tally.counts.get(0), claimedOf(tally)};
    for (const TierRow& tier : kWarTiers) detail.award.push_back({tier.need, tier.award});
    return detail;
}

ArmsRaceDetail describeArmsRace(const Tally& tally) {
    ArmsRaceDetail detail;
    for (int index = 0; const TierRow& tier : kArmsRaceTiers) {
        const AwardEntry& given = tier.award.aircrafts.at(0);
        // The bit is the tier's place in the whole table, not among the tiers of its aircraft. If
        // places 0 and 3 share a subject, they use bits 0 and 3 of that subject's mask, as claim
        // does.
        const bool isClaimed = tally.claimed.hasAnyBit(tier.subject, claimBit(index++));
        detail.tiers.push_back(
            {tier.subject, tier.need, tally.counts.get(tier.subject), given.sid, given.count, isClaimed});
    }
    return detail;
}

AnyDetail describe(Context context, const GetDynamicData<AnyDetail>& request) {
    using enum ActivityKind;
    // Needed even for the wheel, which reads nothing from it, because tallyOf refuses a closed
    // activity. It may also add or restart a tally, so a mere look can change the stored state.
    const Tally& tally = tallyOf(context, request.sid);
    switch (activityKindOf(request.sid)) {
        case BigWheel: return {describeWheel()};
        case DrawDiamond: return {DrawDiamondDetail{nextDraw(tally), tally.counts.get(0)}};
        case TimeLimitBuy: return {describeSale(tally)};
        case CumulativeRecharge: return {describeRecharge(tally, kCumulativeTiers)};
        case DailyRecharge: return {describeRecharge(tally, kDailyTiers)};
        case CollectResource: return {describeCollecting(tally)};
        case GameOfWar: return {describeWar(tally)};
        case ArmsRace: return {describeArmsRace(tally)};
        // An open activity of another kind gets the variant's first alternative, Empty, where join
        // would refuse.
        default: return {};
    }
}

// Taking part

BigWheelResult turnWheel(Context context) {
    const Player player{context};
    require(player.level() >= kBigWheelLevel, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    // Read before countDaily gets the same key, so that this spin does not count against its own
    // free turn. The count is not in the tally, so a new round brings no second free spin.
    const bool isFree = player.daily().get(DailyKey::BIG_WHEEL_NUM) == 0;
    player.countDaily(DailyKey::BIG_WHEEL_NUM, kBigWheelDrawsPerDay);
    if (!isFree) player.spendDiamonds(kWheelPrice);

    const LotteryPrize& prize = drawPrize(context.random(), kWheelPrizes);
    // The diamonds are read after the payment and before the grant, so any in the award are not
    // yet in this number.
    const BigWheelResult result{player.profile().gems, prize.id, prize.awardOf(prize.count)};
    player.grant(result.awardData);
    return result;
}

DrawDiamondResult drawDiamonds(Context context, Tally& tally) {
    const Player player{context};
    // The same lookup as in nextDraw, so the player pays the price that was last shown. Once the
    // rows run out, the draw is refused before anything is spent.
    const DiamondDrawRow& draw = require(kDiamondDraws.find(tally.counts.get(0) + 1), ReturnCode::SOLD_OUT);
    player.spendDiamonds(draw.needGems);
    // The upper bound is exclusive, hence the + 1: with needGems 10 and most 20 the call gets 10
    // and 21, and 20 can still be won.
    const int won = context.random().randomBetweenInt(draw.needGems, draw.most + 1);
    player.grant({.gems = won});
    // Must come before the reply, whose nextDraw reads this count to describe the following draw.
    tally.counts.add(0, 1);
    return {nextDraw(tally), player.profile().gems, won};
}

DiamondsLeft buy(const Player& player, Tally& tally, int goodsSid) {
    const auto goods = std::ranges::find(kSale, goodsSid, &SaleRow::sid);
    require(goods != kSale.end(), ReturnCode::NOT_FOUND);
    // The limit holds for one player in one round. With allNum 3, counts 0, 1 and 2 may buy and 3
    // is refused.
    require(tally.counts.get(goodsSid) < goods->allNum, ReturnCode::SOLD_OUT);
    player.spendDiamonds(goods->price);
    player.grant(goods->award());
    tally.counts.add(goodsSid, 1);
    return {player.profile().gems};
}

// Shared by every activity with tiers. The index must be the tier's number from 0, because it
// names the bit that the details report as claimed.
TierClaim claim(const Player& player, Tally& tally, const TierRow& tier, int index) {
    require(tally.counts.get(tier.subject) >= tier.need, ReturnCode::CONDITIONS_NOT_MET);
    require(!tally.claimed.hasAnyBit(tier.subject, claimBit(index)), ReturnCode::ALREADY_CLAIMED);
    // Set before the reply is built, so the mask sent back already includes this tier.
    tally.claimed.setBits(tier.subject, claimBit(index));
    player.grant(tier.award);
    return {claimedOf(tally, tier.subject), tier.award};
}

TierRow collectingTier(const ActivityChoice& choice) {
    // The award is looked up first, so a tier without one is refused as NOT_FOUND before
    // kCollectGoals is indexed.
    const AwardData& award = require(kCollectAwards.find(choice.tier + 1), ReturnCode::NOT_FOUND);
    return {kCollectGoals.at(static_cast<std::size_t>(choice.tier)), award, choice.resourceId};
}

AnyResult join(Context context, const JoinDynamic<AnyResult>& choice) {
    using enum ActivityKind;
    const Player player{context};
    Tally& tally = tallyOf(context, choice.sid);
    const auto claimFrom = [&](const Table<TierRow>& tiers) {
        // Tier 2 of a request is row 3 of the table and bit 2 of the mask.
        return claim(player, tally, require(tiers.find(choice.tier + 1), ReturnCode::NOT_FOUND), choice.tier);
    };
    switch (activityKindOf(choice.sid)) {
        case BigWheel: return {turnWheel(context)};
        case DrawDiamond: return {drawDiamonds(context, tally)};
        case TimeLimitBuy: return {buy(player, tally, choice.goodsSid)};
        case CumulativeRecharge: return {claimFrom(kCumulativeTiers)};
        case DailyRecharge: return {claimFrom(kDailyTiers)};
        case CollectResource: return {claim(player, tally, collectingTier(choice), choice.tier)};
        case GameOfWar: return {claimFrom(kWarTiers)};
        // Passes on the award alone, so the variant holds AwardData here and not the TierClaim of
        // the other tiers.
        case ArmsRace: return {claimFrom(kArmsRaceTiers).awardData};
        default: throw Refusal{ReturnCode::NOT_FOUND};
    }
}

}  // namespace

void registerDynamicActivities(Router& router) {
    router.on(describe);
    router.on(join);
}

}  // namespace morvask::devserver
