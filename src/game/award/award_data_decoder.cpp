/*
 * Grants awards to the player's models and turns them into lists or a line of text for display.
 * The two jobs are separate: listing an award changes no model. The three list functions share
 * `resolve`, which collects counts, items and aircraft, drops what has no positive count and sorts
 * the rest by priority; they differ only in the `Ordering` they pass. The line of text is built
 * from the first of these lists.
 */
#include "game/award/award_data_decoder.h"

#include "base/unit_conversion.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/alliance/alliance_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/award/award_texts.h"
#include "game/icon_path.h"
#include "game/player/fight_power_hold.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/props/props_info_mgr.h"
#include "rules/award/award_types.h"
#include "services/language.h"

#include <algorithm>

namespace morvask::AwardDataDecoder {
namespace {

using protocol::AwardEntry;

constexpr std::string_view kDefaultIcon = "propIcon/defalutIcon.png";
constexpr int kEntryPriority = 100;
constexpr int kFirstListPriority = 200;
constexpr int kSecondListPriority = 500;

// What an entry looks like when its sid has no row: it keeps its sid and count under a "?" and the
// default icon, with no description. `propItem` and `aircraftItem` start from it and overwrite
// those parts only when they find a row, so an unknown sid still appears in the list.
AwardItemData unknownItem(std::string type, const AwardEntry& entry) {
    return {.type = std::move(type),
            .sid = entry.sid,
            .name = "?",
            .iconUrl = iconPathOf(kDefaultIcon),
            .count = entry.count};
}

AwardItemData propItem(const AwardEntry& entry) {
    AwardItemData item = unknownItem("props", entry);
    if (const PropRow* row = Prop_temp.find(entry.sid)) {
        item.name = Language::get(row->prop);
        item.iconUrl = iconPathOf(row->propIcon);
        item.des = PlayerInstance::getPropDescripe(entry.sid);
    }
    return item;
}

AwardItemData aircraftItem(const AwardEntry& entry) {
    AwardItemData item = unknownItem("aircrafts", entry);
    if (const AircraftRow* row = Aircraft_temp.find(entry.sid)) {
        item.name = AircraftUtils::getRichName(row);
        item.iconUrl = iconPathOf(row->icon);
        item.des = Language::get(row->describe, row->capacity);
    }
    return item;
}

/// Where the three sorts of entry go in a list. Those of equal priority keep the award's order.
struct Ordering {
    // A plain function pointer, so a lambda given here can't capture anything.
    int (*ofCount)(const AwardTypeRow&);
    int props;
    int aircrafts;
    // Adds the sid to an aircraft's priority: with `aircrafts` at 100, sid 7 sorts at 107.
    bool hasAircraftBySid = false;
};

// The ranks leave gaps for the entries: experience to titanium take 1 to 8, items and aircraft 200
// and 500, VIP points and energy 1000 and 1200. A kind that isn't in the table gets 100 and so
// lands between the resources and the entries.
int getListOrderPriority(const AwardTypeRow& kind) {
    static const std::map<std::string_view, int> ranks{
        {"exp", 1}, {"reputation", 1}, {"threeGems", 2}, {"gems", 3},        {"money", 4},      {"steel", 5},
        {"oil", 6}, {"silicon", 7},    {"titanium", 8},  {"vipPoint", 1000}, {"pvePoint", 1200}};
    return ranks.contains(kind.id) ? ranks.at(kind.id) : kEntryPriority;
}

std::vector<AwardItemData> resolve(const AwardData& award, const Ordering& ordering) {
    std::vector<AwardItemData> list;
    for (const protocol::AwardCount& count : protocol::kAwardCounts) {
        const AwardTypeRow* kind = findAwardType(count.name);
        // A count without a row is left out altogether, unlike an item or aircraft without one,
        // which is listed as "?".
        if (!kind || award.*count.value <= 0) continue;
        list.push_back({kind->id, 0, Language::get(kind->name), iconPathOf(kind->iconUrl), award.*count.value,
                        Language::get(kind->des), ordering.ofCount(*kind)});
    }
    for (const AwardEntry& entry : award.props) list.emplace_back(propItem(entry)).orderPriority = ordering.props;
    for (const AwardEntry& entry : award.aircrafts) {
        list.emplace_back(aircraftItem(entry)).orderPriority =
            ordering.aircrafts + (ordering.hasAircraftBySid ? entry.sid : 0);
    }
    // The counts were checked above, so this removes items and aircraft with a count of 0 or less.
    std::erase_if(list, [](const AwardItemData& item) { return item.count <= 0; });
    // The sort has to be stable, as the items of a list all share one priority and another sort
    // could shuffle them.
    std::ranges::stable_sort(list, {}, &AwardItemData::orderPriority);
    return list;
}

}  // namespace

// Each part is added to what the models hold, so granting the same award twice counts it twice.
// `HeldAward::grant` guards against that for the awards it holds.
void addAWard(const AwardData& award) {
    // The levels and the aircraft that an award brings change the fight power once.
    FightPowerHold::around([&award] {
        PlayerInstance& player = PlayerInstance::get();
        if (award.exp > 0) player.addPlayerExp(award.exp);
        if (award.reputation > 0) player.addReputationExp(award.reputation);
        // `setDiamond` takes the new total, not an increase: 50 held and 20 awarded are set as 70.
        if (award.gems > 0) player.setDiamond(player.getDiamond() + award.gems);
        for (const auto& [resource, amount] : resourcesOf(award))
            player.addResource(resource, static_cast<double>(amount));
        if (award.pvePoint > 0) player.addPlayerEnergy(award.pvePoint);
        // An award only ever adds: a count below 0 adds none, though its entry is still made. Held at the most that
        // the bag takes before it is narrowed, as a count past an int's would take items away.
        for (const auto& [sid, count] : award.props) {
            // The clamp works on 64 bits, before the cast. A count of -3 becomes 0, and
            // 3,000,000,000 becomes `kMostHeld`, where a cast to a 32-bit int done first would
            // have made it -1,294,967,296.
            PropsInfoMgr::get().addPlayerPropByID(
                static_cast<PropSid>(sid), static_cast<int>(std::clamp<std::int64_t>(count, 0, PropInfo::kMostHeld)));
        }
        for (const auto& [sid, count] : award.aircrafts) player.addAircraftNum(sid, std::max<std::int64_t>(count, 0));
        if (award.contribution > 0) {
            AllianceManager::get().addTodayContributionPoint(award.contribution);
            AllianceManager::get().addContributionPoint(award.contribution);
            AllianceManager::get().addTotalContributionPoint(award.contribution);
        }
        if (award.vipPoint > 0) VipManager::addVipPoint(award.vipPoint);
        if (award.arenaIntegral > 0) ArenaInfoMgr::get().addIntegral(award.arenaIntegral);
    });
}

std::vector<AwardItemData> awardResolve(const AwardData& award) {
    // Counts take the priority of their own row. Items sit at 100 and aircraft at 100 plus their
    // sid, so aircraft with sids above 0 follow the items in order of sid.
    return resolve(award,
                   {[](const AwardTypeRow& kind) { return kind.orderPriority; }, kEntryPriority, kEntryPriority, true});
}

std::vector<AwardItemData> awardResolve2(const AwardData& award) {
    // With gems at 3, an item at 200, an aircraft at 500 and VIP points at 1000, the list reads in
    // that order. `awardResolve3` swaps the 200 and the 500.
    return resolve(award, {getListOrderPriority, kFirstListPriority, kSecondListPriority});
}

std::vector<AwardItemData> awardResolve3(const AwardData& award) {
    return resolve(award, {getListOrderPriority, kSecondListPriority, kFirstListPriority});
}

std::string award2HTML(const AwardData& award) {
    std::string text;
    for (const AwardItemData& item : awardResolve(award)) {
        // The separator goes before every item but the first, so an award with nothing to list
        // gives just the opening text.
        if (!text.empty()) text += Language::get(texts::award::kListSeparator);
        text += Language::get(texts::award::kItemCount, item.name,
                              UnitConversion::unitTrans(static_cast<double>(item.count)));
    }
    return Language::get(texts::award::kReceived) + text;
}

}  // namespace morvask::AwardDataDecoder
