/*
 * Answers a player's requests about accessories: fitting them to aircraft, raising, reforming and
 * decomposing them, making them from blueprints and drawing blueprints. A handler wraps the
 * context in a Player, lets `require` refuse what isn't allowed, and then pays and changes the
 * stored records through references. An accessory stays in the player's list while installed; the
 * slots hold only its id, with 0 for an empty slot. The two must agree, so whatever removes a
 * record has to check the slots first.
 */
#include <algorithm>

#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/accessory/accessory_messages.h"
#include "rules/accessory/accessory_info.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// The login record counts them in one byte.
constexpr std::size_t kMostAccessories = 255;

// The reference points into the player's own list, so writing to it changes the stored record.
// Adding to or erasing from that list invalidates it.
AccessoryRecord& owned(const Player& player, int id) {
    auto& accessories = player.city().accessories.accessories;
    const auto found = std::ranges::find(accessories, id, &AccessoryRecord::id);
    require(found != accessories.end(), ReturnCode::NOT_FOUND);
    return *found;
}

// Searches the slots of all classes. Empty slots hold 0, so no accessory may have that id.
bool isInstalled(const Player& player, int id) {
    return std::ranges::any_of(player.city().accessories.slots,
                               [&](const auto& slots) { return std::ranges::count(slots, id) > 0; });
}

// Requests count classes and slot types from 1, the array from 0: class 2 with slot type 3 is
// `slots[1][2]`. The range checks must come before the indexing.
int& slotAt(const Player& player, int airType, int slotType) {
    require(airType >= 1 && airType <= kAircraftClasses, ReturnCode::NOT_FOUND);
    require(slotType >= 1 && slotType <= kAccessorySlotTypes, ReturnCode::NOT_FOUND);
    return player.city().accessories.slots[airType - 1][slotType - 1];
}

void install(Context context, const InstallAccessory& request) {
    const Player player{context};
    const AccessoryInfo accessory{owned(player, request.id)};
    require(accessory.judgeIsLock(player.level()), ReturnCode::PLAYER_LEVEL_TOO_LOW);
    require(!isInstalled(player, accessory.id), ReturnCode::CONDITIONS_NOT_MET);
    // The slot type follows from the accessory, so the request names only the class. An accessory
    // already in that slot is overwritten here but stays in the list, free again.
    slotAt(player, request.airType, accessory.slotType) = accessory.id;
}

void unload(Context context, const UnloadAccessory& request) {
    // Empties the slot and reads its old id in one step. If that was 0, the request is refused and
    // nothing has changed.
    require(std::exchange(slotAt(Player{context}, request.airType, request.slotType), 0) != 0, ReturnCode::NOT_FOUND);
}

LevelUpAccessory::Reply levelUp(Context context, const LevelUpAccessory& request) {
    const Player player{context};
    AccessoryRecord& record = owned(player, request.id);
    const AccessoryInfo accessory{record};
    require(accessory.level < AccessoryInfo::kMaxLevel, ReturnCode::AT_TOP_LEVEL);
    require(accessory.levelUpCondition(player.level()), ReturnCode::PLAYER_LEVEL_TOO_LOW);
    if (request.levelUpType == LevelUpType::Items) {
        player.spendProps(propSid::kPartsComponent, accessory.levelUpCostAccessoryPropNums());
    } else {
        player.spendResources({{ResourceId::Money, accessory.levelUpCost()}});
    }

    // The cost has been paid by now, so a failed try costs as much as a successful one. A rate of
    // 30 succeeds on rolls 0 to 29.
    const bool success = context.random().randomBetweenInt(0, 100) < accessory.getSuccessRate();
    if (success) ++record.level;
    return {static_cast<std::int64_t>(player.resources().money), player.profile().gems, success};
}

void reform(Context context, const ReformAccessory& request) {
    const Player player{context};
    AccessoryRecord& record = owned(player, request.id);
    const AccessoryInfo accessory{record};
    // Has to come before the cost, which is dereferenced below without a test of its own.
    require(accessory.reformCondition(), ReturnCode::AT_TOP_LEVEL);
    player.spendProps(accessory.row().bluePrintSid, *accessory.reformCost());
    ++record.reLevel;
}

AwardData granted(const Player& player, AwardData award) {
    player.grant(award);
    return award;
}

/// Decomposes the free accessories that `isChosen` picks.
template <class Predicate>
AwardData decomposeFree(const Player& player, Predicate isChosen) {
    std::vector<AccessoryInfo> chosen;
    // The predicate also collects: `erase_if` calls it exactly once per record, so each accessory
    // enters `chosen` once, before its record goes.
    std::erase_if(player.city().accessories.accessories, [&](const AccessoryRecord& record) {
        const AccessoryInfo accessory{record};
        // Installed accessories are passed over even when chosen, or a slot would keep the id of a
        // record that no longer exists.
        if (!isChosen(accessory) || isInstalled(player, accessory.id)) return false;
        chosen.push_back(accessory);
        return true;
    });
    // Checking after the erasure loses nothing: if `chosen` is empty, no record was erased.
    require(!chosen.empty(), ReturnCode::NOT_FOUND);
    const auto refund = DecomposeRefund::of(chosen);
    return granted(player, {.money = refund.gold, .props = refund.fragments});
}

AwardData decompose(Context context, const DecomposeAccessory& request) {
    // An id that is installed is answered like one the player doesn't hold: NOT_FOUND.
    return decomposeFree(Player{context}, [&](const AccessoryInfo& accessory) { return accessory.id == request.id; });
}

AwardData decomposeBatch(Context context, const BatchDecomposeAccessory& request) {
    const QualitySelection selection{request.qualityMask};
    return decomposeFree(Player{context}, [&](const AccessoryInfo& each) { return selection.contains(each.quality); });
}

AwardData decomposeBluePrint(Context context, const DecomposeBluePrint& request) {
    const Player player{context};
    const AccessoryRow& kind = require(accessoryOfBluePrint(request.sid), ReturnCode::NOT_FOUND);
    // Checked before the spending, since the same number also multiplies the award: 3 blueprints
    // worth 5 fragments each give 15.
    require(request.num > 0, ReturnCode::CONDITIONS_NOT_MET);
    player.spendProps(request.sid, request.num);
    const SidCount each = bluePrintFragments(kind.quality);
    return granted(player, {.props = {{each.sid, each.count * request.num}}});
}

AwardData exchangeBluePrint(Context context, const ExchangeBluePrint& request) {
    const Player player{context};
    const std::optional<SidCount> price = bluePrintExchangePrice(request.sid);
    require(price.has_value(), ReturnCode::NOT_FOUND);
    player.spendProps(price->sid, price->count);
    return granted(player, {.props = {{request.sid, 1}}});
}

/// The next id of the server's counter that the player holds no accessory under: a seed gives accessories ids of its
/// own, and two under one id would let a request act on another than the one the player chose.
int freshId(Context context, const std::vector<AccessoryRecord>& held) {
    // Ids that are taken are used up as well: if the player holds 5 and 6 and the counter gives 5,
    // the result is 7.
    for (;;) {
        const int id = static_cast<int>(context.store().nextId("accessory"));
        if (std::ranges::find(held, id, &AccessoryRecord::id) == held.end()) return id;
    }
}

AccessoryRecord make(Context context, const MakeAccessory& request) {
    const Player player{context};
    auto& accessories = player.city().accessories.accessories;
    const AccessoryRow& kind = require(accessoryOfBluePrint(request.sid), ReturnCode::NOT_FOUND);
    // Asked before the blueprint is spent, so a full list costs nothing. The 255th accessory still
    // fits; the next is refused.
    require(accessories.size() < kMostAccessories, ReturnCode::LIST_FULL);
    player.spendProps(request.sid, 1);
    accessories.push_back({.sid = kind.accessSid, .id = freshId(context, accessories)});
    return accessories.back();
}

AccessoryRecord makeAndInstall(Context context, const MakeAndInstallAccessory& request) {
    // Going through both handlers keeps the checks of `install`, on level and class, in force for
    // the new accessory.
    const AccessoryRecord made = make(context, {request.sid});
    install(context, {made.id, request.airType});
    return made;
}

// The blueprint draw.

struct DrawCardRow {
    int id;
    Seconds freeEvery;
    int quality;         ///< Of the usual blueprint.
    int betterChance;    ///< Percent for a blueprint one quality higher.
    int fragmentChance;  ///< Percent for fragments in place of a blueprint.
    SidCount fragments;

    static DrawCardRow fromJson(const Json& json) {
        // The values fill the members by position, so their order must match the struct. Several
        // are plain ints, and a swap among them would still compile.
        return {json.get<int>("id"),           json.get<Seconds>("freeEvery"),  json.get<int>("quality"),
                json.get<int>("betterChance"), json.get<int>("fragmentChance"), json.get<SidCount>("fragments")};
    }
};

const Table<DrawCardRow> kDrawCards{"server/DrawCard", &DrawCardRow::id};

SidCount anyBluePrint(Random& random, int quality) {
    // The upper bound is excluded, hence the 1 added to reach the last slot type.
    const int slotType = random.randomBetweenInt(1, kAccessorySlotTypes + 1);
    return {Accessory_temp.at(accessorySidOf(quality, slotType)).bluePrintSid, 1};
}

SidCount drawOne(Random& random, const DrawCardRow& card) {
    // One roll decides among three outcomes. With chances of 5 and 30, rolls 0 to 4 give the
    // better blueprint, 5 to 34 the fragments and the rest the usual one.
    const int roll = random.randomBetweenInt(0, 100);
    if (roll < card.betterChance) return anyBluePrint(random, card.quality + 1);
    return roll < card.betterChance + card.fragmentChance ? card.fragments : anyBluePrint(random, card.quality);
}

/// The ten-draw always holds a blueprint of the top quality.
AccessoryDrawCard::Reply draw(Context context, const AccessoryDrawCard& request) {
    const Player player{context};
    const DrawCardRow& card = require(kDrawCards.find(request.sid), ReturnCode::NOT_FOUND);
    const StateKey freeKey = freeDrawKey(card.id);
    // A ten-draw is never free and exists for one card only.
    require(!request.ten || (request.useGems && card.id == kTenDrawCard), ReturnCode::CONDITIONS_NOT_MET);
    if (request.useGems) {
        player.spendDiamonds(request.ten ? kTenDrawPrice : drawCardPrice(card.id));
    } else {
        require(context.now() >= player.states().get(freeKey), ReturnCode::COOLING_DOWN);
        // The state holds the time of the next free draw. It is counted from now and not from when
        // the last wait ended, so free draws don't pile up.
        player.states().set(freeKey, context.now() + card.freeEvery);
    }

    Random& random = context.random();
    // A ten-draw starts with a blueprint one quality above the card's usual one, and the loop adds
    // nine ordinary draws. A single draw skips the loop.
    AwardData award{.props = {request.ten ? anyBluePrint(random, card.quality + 1) : drawOne(random, card)}};
    for (int more = request.ten ? 9 : 0; more > 0; --more) award += {.props = {drawOne(random, card)}};
    player.grant(award);
    return {player.profile().gems, player.states().get(freeKey), award};
}

}  // namespace

// The handlers are local to this file, so one that isn't listed here is never reached by a
// request.
void registerAccessories(Router& router) {
    router.on(install);
    router.on(unload);
    router.on(levelUp);
    router.on(reform);
    router.on(decompose);
    router.on(decomposeBatch);
    router.on(decomposeBluePrint);
    router.on(exchangeBluePrint);
    router.on(make);
    router.on(makeAndInstall);
    router.on(draw);
}

}  // namespace morvask::devserver
