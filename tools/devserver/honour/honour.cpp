/*
 * Manages honour, revenge and medals: honour decides the military rank, the rank decides the medal
 * award, and medals and revenge together pay for senior levels and shop goods. Medals are counted
 * among the player's props, while the other values sit in the city record. Handlers may change
 * state before their last check, because a refusal rolls back the whole transaction.
 */
#include "devserver/honour/honour.h"

#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/honour/honour_messages.h"
#include "protocol/player/player_pushes.h"
#include "rules/honour/honour_tables.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr int kMedalsWithoutRank = 1;

struct HonourGoodsRow : HonorGoods {
    static HonourGoodsRow fromJson(const Json& json) {
        // The inner braces fill the HonorGoods base by position, so this order has to follow that
        // struct's members.
        return {{json.get<int>("id"), json.get<int>("showType"), json.get<int>("sid"), json.get<int>("num"),
                 json.get<int>("limitLevel"), json.get<int>("medalNum"), json.get<int>("revengeNum"),
                 json.get<int>("limitNum")}};
    }
};

const Table<HonourGoodsRow> kHonourGoods{"server/HonorGoods", &HonourGoodsRow::id};

/// One day's purchases in the honour shop.
struct Purchases {
    static constexpr std::string_view kKind = "honour purchases";
    std::int64_t day = 0;
    std::map<int, int> countById;

    void fields(Wire& wire) {
        wire.s64(day);
        wireMap(wire, Count::u8, countById, [&](int& id, int& count) {
            wire.s32(id);
            wire.u8(count);
        });
    }
};

// A rank with `humans` 0 has no limit. Otherwise the other holders are counted, online or not,
// leaving out the asking player so that a holder can keep its own place: with a limit of 3, two
// others leave room and three do not.
bool hasPlaceFor(Context context, const MilitaryRankRow& rank) {
    if (rank.humans == 0) return true;
    return std::ranges::count_if(context.store().keys<PlayerState>(), [&](Id other) {
               return other != context.playerId() && Player{context.as(other)}.city().militaryRank == rank.id;
           }) < rank.humans;
}

// Checks both amounts before taking either, and returns what is left for the reply.
HonorFunds pay(const Player& player, int medals, int revenge) {
    require(player.propCount(propSid::kMedal) >= medals && player.city().revenge >= revenge,
            ReturnCode::LACK_OF_POINTS);
    player.spendProps(propSid::kMedal, medals);
    player.city().revenge -= revenge;
    return {player.propCount(propSid::kMedal), player.city().revenge};
}

AwardData previewMedals(Context context, const PreviewMedal&) {
    const Player player{context};
    require(player.level() >= kMedalAwardLevel, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    const MilitaryRankRow* rank = MilitaryRank_temp.find(player.city().militaryRank);
    // A rank id without a row in the table earns the single medal.
    return {.props = {{propSid::kMedal, rank ? rank->awardMedalNum.at(0) : kMedalsWithoutRank}}};
}

AwardData claimMedals(Context context, const GetMedal&) {
    const Player player{context};
    // Going through the preview keeps the level check and the amount the same as what the player
    // was shown.
    const AwardData award = previewMedals(context, {});
    player.claimDayMark(StateKey::MedalDay);
    player.grant(award);
    return award;
}

UpgradeSeniorDLevel::Reply raiseSeniorLevel(Context context, const UpgradeSeniorDLevel&) {
    const Player player{context};
    int& level = player.city().seniorDLevel;
    require(level < topSeniorDLevel(), ReturnCode::AT_TOP_LEVEL);
    require(level < player.level(), ReturnCode::PLAYER_LEVEL_TOO_LOW);
    // The price stands in the row of the level being left: going from 3 to 4 pays row 3. A player
    // of level 4 can make that step, but not the next.
    const HonorFunds left = pay(player, seniorDLevelRow(level).costMedal, seniorDLevelRow(level).costRevenge);
    return {++level, left};
}

GetHonorGoods::Reply listHonourGoods(Context, const GetHonorGoods&) {
    return {{kHonourGoods.begin(), kHonourGoods.end()}};
}

HonorFunds exchangeHonourGoods(Context context, const ExchangeHonorGoods& request) {
    const Player player{context};
    const HonourGoodsRow& goods = require(kHonourGoods.find(request.id), ReturnCode::NOT_FOUND);
    require(player.city().seniorDLevel >= goods.limitLevel, ReturnCode::LOCKED);

    Purchases& purchases = context.state<Purchases>();
    // Counts from another day are dropped at the first exchange of a new one, so no tick has to
    // reset them.
    if (const auto today = context.state<PlayerState>().day; purchases.day != today) purchases = {.day = today};
    // A first purchase starts from 0: with a limit of 2, counts 0 and 1 pass and 2 is refused. The
    // refusal also undoes the increment.
    require(purchases.countById[goods.id]++ < goods.limitNum, ReturnCode::DAILY_LIMIT);
    player.addProps(goods.sid, goods.num);
    // Payment comes last; if it is refused, the added goods and the raised count are undone with
    // it.
    return pay(player, goods.medalNum, goods.revengeNum);
}

}  // namespace

void addHonor(Context context, int points) {
    CityRecord& city = Player{context}.city();
    city.honor = std::max(0, city.honor + points);
    // Worked out afresh, so a loss of honour can lower the rank. Each fitting row overwrites the
    // one before, so the last fit in table order wins, and a full rank leaves the player with an
    // earlier one.
    city.militaryRank = 0;
    for (const MilitaryRankRow& rank : MilitaryRank_temp) {
        if (city.honor >= rank.needHonors && hasPlaceFor(context, rank)) city.militaryRank = rank.id;
    }
    context.push(HonorPush{city.honor});
    context.push(MilitaryRankPush{city.militaryRank});
}

void addRevenge(Context context, int points) {
    context.push(RevengePush{Player{context}.city().revenge += points});
}

void registerHonour(Router& router) {
    router.on(previewMedals);
    router.on(claimMedals);
    router.on(raiseSeniorLevel);
    router.on(listHonourGoods);
    router.on(exchangeHonourGoods);
}

}  // namespace morvask::devserver
