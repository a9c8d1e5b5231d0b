/*
 * Answers what commanders ask about themselves: command level, skills, energy, reputation, head,
 * city look, name, gift codes and settings. registerProfile() hands the handlers to the router,
 * and each works on the Player of the context it is given. Prices and limits come from the rule
 * tables, while Player does the paying and refuses when something is short. Some handlers change
 * state before their last check, so they rely on a refused request leaving nothing behind.
 */
#include "base/string_utils.h"
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/player/profile_messages.h"
#include "protocol/states/settings_messages.h"
#include "protocol/wire_map.h"
#include "rules/game_cfg.h"
#include "rules/player/player_tables.h"
#include "rules/player/progression.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr int kEnergyPerPurchase = 5;
constexpr int kFirstRole = 1;
constexpr int kLastRole = 2;

/// A code's award, how often one player and all of them may redeem it, and until when; 0 is no bound.
struct GiftCodeRow {
    int id;
    std::string code;
    AwardData award;
    int perPlayer;
    int total;
    Seconds end;

    static GiftCodeRow fromJson(const Json& json) {
        // Filled by position, so the values must follow the order of the members.
        return {json.get<int>("id"),        json.get<std::string>("code"), AwardData::fromJson(json.at("award")),
                json.get<int>("perPlayer"), json.get<int>("total"),        json.get<Seconds>("end")};
    }
};

const Table<GiftCodeRow> kGiftCodes{"server/GiftCode", &GiftCodeRow::id};

/// Redemptions by code id: one record per player, and under key 0 those of everyone.
struct GiftCodeUses {
    static constexpr std::string_view kKind = "gift code uses";
    std::map<int, int> countById;

    void fields(Wire& wire) {
        wireMap(wire, Count::u16, countById, [&](int& id, int& count) {
            // The id goes before the count; this order is part of the stored form.
            wire.s32(id);
            wire.s32(count);
        });
    }
};

struct SensitiveWordRow {
    std::string word;

    static SensitiveWordRow fromJson(const Json& json) { return {json.as<std::string>()}; }
};

const Table<SensitiveWordRow> kSensitiveWords{"sensitiveWords"};

bool holdsSensitiveWord(std::string_view text) {
    return std::ranges::any_of(kSensitiveWords, [&](const SensitiveWordRow& row) {
        // Matches anywhere in the text, so "bad" also refuses "badger". An empty word has to be
        // skipped, because it is found in every text and would refuse every name.
        return !row.word.empty() && text.find(row.word) != std::string_view::npos;
    });
}

/// Each failure adds a point of luck, and a full meter makes the next attempt certain.
DominanceLevelUp::Reply raiseCommandLevel(Context context, const DominanceLevelUp&) {
    const Player player{context};
    // A reference, so raising it below raises the profile's own level, and the reply reads the new
    // value.
    int& level = player.profile().dominanceLevel;
    const DominanceRow& next = require(Dominance_temp.find(level + 1), ReturnCode::AT_TOP_LEVEL);
    // Command can catch up with the player's level but not pass it: at player level 12, a command
    // level of 11 may rise and one of 12 may not.
    require(level < player.level(), ReturnCode::PLAYER_LEVEL_TOO_LOW);
    // A book is used before diamonds, and either is gone whether or not the attempt succeeds.
    if (player.propCount(propSid::kCommandBook) > 0) {
        player.spendProps(propSid::kCommandBook, 1);
    } else {
        player.spendDiamonds(next.needDiamond);
    }

    int lucky = player.states().get(StateKey::DominanceLucky);
    const bool hasRisen =
        lucky >= dominanceLuckyNeed(level) || context.random().randomBetweenInt(0, 100) < next.success;
    if (hasRisen) ++level;
    // From a luck of 3, a failure leaves 4 and a success 0. It is kept among the permanent states,
    // so the turn of the day does not clear it.
    lucky = hasRisen ? 0 : lucky + 1;
    player.states().set(StateKey::DominanceLucky, lucky);
    return {hasRisen, player.profile().gems, level, lucky, player.propCount(propSid::kCommandBook)};
}

DiamondsLeft raiseSkill(Context context, const SkillLevelUp& request) {
    const Player player{context};
    require(Skill_temp.find(request.sid), ReturnCode::NOT_FOUND);
    const SkillBox skills{player.city().skills};
    require(skills.levelOf(request.sid) < player.level(), ReturnCode::PLAYER_LEVEL_TOO_LOW);

    const int needed = skills.chipsForNextLevel(request.sid);
    // With 6 chips needed and 4 held, 2 are bought and 4 leave the bag. With 8 held, the lower
    // bound of 0 stops the purchase from going negative. Without useDiamonds nothing is bought,
    // and spendProps() refuses when the bag is short.
    const int bought = request.useDiamonds ? std::max(0, needed - player.propCount(propSid::kSkillChip)) : 0;
    player.spendDiamonds(bought * Prop_temp.at(propSid::kSkillChip).price);
    player.spendProps(propSid::kSkillChip, needed - bought);
    ++player.city().skills.levels[request.sid];
    return {player.profile().gems};
}

/// Every chip spent comes back.
DiamondsLeft resetSkills(Context context, const SkillReset&) {
    const Player player{context};
    int chips = 0;
    // Reads the levels while emptying them. Level 3 gives back 3 * 4 / 2 = 6 chips, that is 1 + 2
    // + 3, so this sum must stay in step with chipsForNextLevel().
    for (const auto& [sid, level] : std::exchange(player.city().skills.levels, {})) chips += level * (level + 1) / 2;
    require(chips > 0, ReturnCode::CONDITIONS_NOT_MET);
    player.spendDiamonds(GameCfg::GET_RESERT_GEMS);
    // Pushed because the reply tells the diamonds alone.
    player.grantAndPush({.props = {{propSid::kSkillChip, chips}}});
    return {player.profile().gems};
}

BuyEnergy::Reply buyEnergy(Context context, const BuyEnergy&) {
    const Player player{context};
    // Has to be read before countDaily() raises the count, or the player would pay the price of
    // the purchase after this one.
    const int price = energyPrice(player.daily().get(DailyKey::PVE_POINT_BUY_COUNT));
    player.countDaily(DailyKey::PVE_POINT_BUY_COUNT, player.vip().pointCount);
    // Refuses a purchase that does not fit whole, since addEnergy() would cut it at the cap: 5
    // points below the cap passes, 4 does not.
    require(player.profile().pvePoint + kEnergyPerPurchase <= kMostEnergy, ReturnCode::LIST_FULL);
    player.spendDiamonds(price);
    player.addEnergy(kEnergyPerPurchase);
    return {player.profile().pvePoint, player.profile().gems};
}

DiamondsLeft changeHead(Context context, const ChangeHead& request) {
    const Player player{context};
    // Heads past kLastPickableHead are refused even where the table has a row for them.
    require(request.headId >= 1 && request.headId <= kLastPickableHead, ReturnCode::NOT_FOUND);
    const PlayerHeadRow& head = require(PlayerHeadIcon_temp.find(request.headId), ReturnCode::NOT_FOUND);
    require(player.profile().vipLevel >= head.vipOpen, ReturnCode::VIP_LEVEL_TOO_LOW);
    player.spendDiamonds(GameCfg::CHANGE_HEAD_DIAMOND);
    player.profile().photoId = request.headId;
    return {player.profile().gems};
}

void claimReputation(Context context, const ReputationAdd&) {
    const Player player{context};
    // Refuses a second claim on the same day before any reputation is added.
    player.claimDayMark(StateKey::FreeReputationDay);
    player.addReputation(GameCfg::FREE_ADD_REPUTATION);
}

void buyReputation(Context context, const BuyReputation&) {
    const Player player{context};
    // Checked before paying, so that no diamonds go on a level that cannot rise.
    require(player.profile().reputationLevel < kTopReputationLevel, ReturnCode::AT_TOP_LEVEL);
    player.spendDiamonds(GameCfg::COST_ADD_REPUTATION_DIAMOND);
    player.addReputation(GameCfg::ADD_REPUTATION);
}

void changeLook(Context context, const ChangeCityShowType& request) {
    const Player player{context};
    // A look is owned as a buff of the same number. The lower bound keeps other buffs from passing
    // as looks.
    const bool isOwned = request.showType >= buffSid::kFirstCityLook && player.hasBuff(request.showType);
    require(isOwned || request.showType == kStandardCityLook, ReturnCode::LOCKED);
    player.city().showType = request.showType;
}

/// Once, with a name of 4 to 12 counted units that is free and clean, and one of the two roles.
void nameCommander(Context context, const ChangePlayerName& request) {
    const Player player{context};
    require(!player.profile().isChangeName, ReturnCode::ALREADY_CLAIMED);
    const std::string& name = request.playerName;
    require(!isBlank(name) && GameCfg::PLAYER_NAME_LIMIT.allows(StringUtils::getCount(name)), ReturnCode::BAD_NAME);
    require(request.photoId >= kFirstRole && request.photoId <= kLastRole, ReturnCode::NOT_FOUND);
    require(!holdsSensitiveWord(name), ReturnCode::FORBIDDEN_WORD);
    const std::optional<Id> holder = context.store().findName(kPlayerNames, name);
    // A name already held by this commander passes, so the one given at creation can be kept.
    require(!holder || *holder == context.playerId(), ReturnCode::NAME_TAKEN);

    // The old name has to go first: when both are the same, erasing afterwards would remove the
    // entry just set.
    context.store().eraseName(kPlayerNames, player.profile().name);
    context.store().setName(kPlayerNames, name, context.playerId());
    player.profile().name = name;
    player.profile().photoId = request.photoId;
    player.profile().isChangeName = true;
}

/// The code is compared exactly as sent.
AwardData redeemGiftCode(Context context, const ExchangeGiftCode& request) {
    const auto row = std::ranges::find(kGiftCodes, request.code, &GiftCodeRow::code);
    // The end itself is too late: a code that ends at 1,000 is last accepted at 999.
    require(row != kGiftCodes.end() && (row->end == 0 || context.now() < row->end), ReturnCode::BAD_GIFT_CODE);
    // A code not yet redeemed gets a count of 0 here. The reference lets the increment below reach
    // the record.
    int& mine = context.state<GiftCodeUses>().countById[row->id];
    require(row->perPlayer == 0 || mine < row->perPlayer, ReturnCode::ALREADY_CLAIMED);
    int& everyones = context.store().get<GiftCodeUses>(0).countById[row->id];
    require(row->total == 0 || everyones < row->total, ReturnCode::SOLD_OUT);
    ++mine;
    ++everyones;
    // Without pushes, because the reply carries the award and the client adds it itself.
    Player{context}.grant(row->award);
    return row->award;
}

template <class Request>
void storeSwitches(Context context, const Request& request) {
    // The request type names the entry, and its word replaces the old one whole.
    Player{context}.states().set(Request::kKey, request.word);
}

}  // namespace

void registerProfile(Router& router) {
    router.on(raiseCommandLevel);
    router.on(raiseSkill);
    router.on(resetSkills);
    router.on(buyEnergy);
    router.on(changeHead);
    router.on(claimReputation);
    router.on(buyReputation);
    router.on(changeLook);
    router.on(nameCommander);
    router.on(redeemGiftCode);
    // The request type must be spelled out for the template, so a further switch needs a line of
    // its own here.
    router.on(storeSwitches<SetPayTip>);
    router.on(storeSwitches<SetNotice>);
    router.on(storeSwitches<SetCommon>);
}

}  // namespace morvask::devserver
