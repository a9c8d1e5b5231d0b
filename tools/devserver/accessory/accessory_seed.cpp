#include "devserver/seeds.h"

#include <algorithm>

#include "devserver/strengthening/transport_wins.h"
#include "protocol/states/state_list.h"
#include "rules/strengthening/aircraft_streng_info.h"

namespace morvask::devserver::seed {
namespace {

using protocol::AccessoryRecord;

/// Slot type 6, supply stages 6 to 11 and transport line 3 stay locked.
constexpr int kLevel = 30;
constexpr int kVipLevel = 5;

/// By class, slot type 1 to 5: kinds of every quality and every reform level. Class 4's gun slot stays empty, and a
/// free gun fits it.
constexpr std::array<std::array<AccessoryRecord, 5>, 4> kInstalled{{
    {{{1, 1, 12, 0}, {12, 2, 20, 1}, {23, 3, 8, 2}, {34, 4, 30, 3}, {5, 5, 3, 4}}},
    {{{31, 6, 25, 5}, {22, 7, 14, 0}, {13, 8, 6, 1}, {4, 9, 18, 2}, {35, 10, 10, 3}}},
    {{{21, 11, 4, 4}, {32, 12, 28, 5}, {3, 13, 1, 0}, {14, 14, 9, 1}, {25, 15, 16, 2}}},
    {{{11, 16, 7, 3}, {}, {33, 18, 22, 4}, {24, 19, 11, 5}, {15, 20, 2, 0}}},
}};
constexpr std::array<AccessoryRecord, 12> kFree{{{2, 21, 5, 0},
                                                 {1, 22, 1, 0},
                                                 {11, 23, 3, 1},
                                                 {12, 24, 1, 0},
                                                 {21, 25, 2, 2},
                                                 {26, 26, 1, 0},
                                                 {31, 27, 1, 1},
                                                 {6, 28, 1, 0},
                                                 {16, 29, 4, 0},
                                                 {3, 30, 2, 0},
                                                 {4, 31, 6, 0},
                                                 {36, 32, 1, 0}}};

/// Blueprints of each quality, the fragments for a few exchanges, level-up parts and data cores.
constexpr std::array<SidCount, 10> kItems{
    {{1001, 3}, {1012, 2}, {1023, 4}, {1034, 1}, {1031, 20}, {206, 200}, {207, 60}, {209, 50}, {204, 500}, {1005, 1}}};

constexpr Seconds kHour = 3600;

}  // namespace

/// The built-up player's accessories, supply line, draws and laboratory.
void accessory(const Player& player) {
    // The accessory system opens from level 30; the other features' seeds may have raised the player further.
    auto& profile = player.profile();
    profile.level = std::max<decltype(profile.level)>(profile.level, kLevel);
    profile.vipLevel = std::max<decltype(profile.vipLevel)>(profile.vipLevel, kVipLevel);

    auto& system = player.city().accessories;
    system = {};
    for (int airType = 0; airType < std::ssize(kInstalled); ++airType) {
        for (int slot = 0; slot < std::ssize(kInstalled[airType]); ++slot) {
            const AccessoryRecord& record = kInstalled[airType][slot];
            if (record.sid == 0) continue;
            system.accessories.push_back(record);
            system.slots[airType][slot] = record.id;
        }
    }
    for (const AccessoryRecord& record : kFree) system.accessories.push_back(record);
    for (const SidCount& item : kItems) player.addProps(static_cast<PropSid>(item.sid), static_cast<int>(item.count));

    // Stars on three stages; the first is won today.
    auto& supply = player.record().supplyLine;
    supply.starNums = {{1, 3}, {2, 2}, {3, 1}};
    supply.supplyLineMark = protocol::SupplyLineRecord::bitOf(1);
    supply.energyCostMark = protocol::SupplyLineRecord::bitOf(1);

    for (const auto& [tier, attack, hp] : {std::tuple{1, 10, 10}, std::tuple{2, 5, 3}}) {
        AircraftStrengInfo info = AircraftStrengInfo::of(player.city().strengthening, tier);
        info.atkLevel = attack;
        info.hpLevel = hp;
        info.storeIn(player.city().strengthening);
    }
    setTransportWinsToday(player.context(), 1, 3);

    // Kind 1 is free; kinds 2 and 3 count down.
    const Seconds now = player.context().now();
    player.states().set(protocol::StateKey::FreeDrawTime2, now + 3 * kHour);
    player.states().set(protocol::StateKey::FreeDrawTime3, now + 20 * kHour);
}

}  // namespace morvask::devserver::seed
