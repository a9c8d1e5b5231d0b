/*
 * One login must make each manager or box in a table dispatch its reset event exactly once, and
 * not before the spot-checked records hold their new values. A row ties a dispatcher and its event
 * to a predicate, and one listener per row writes the row's name into `heard`, marked as stale
 * when the predicate fails. The listeners go on first, then `given` changes the server's records
 * and brings them in through a login, and last the names heard are compared with the table.
 */
#include "game/accessory/accessory_system_manager.h"
#include "game/activities/activity_manager.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/alliance/alliance_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/city/city_info_mgr.h"
#include "game/formation/formation_manager.h"
#include "game/honour/honor_manager.h"
#include "game/player/user_info_mgr.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "game/social/social_manager.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/supply/supply_line_manager.h"
#include "game/tasks/task_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/warn_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "support/game_test.h"

namespace morvask::test {
namespace {

using Relogin = GameTest;

TEST_F(Relogin, EveryManagerThatALoginRefillsAnnouncesItOnceItsRecordsAreNew) {
    constexpr int kAircraft = 1;
    // Read before `given` adds to the server's count, so the aircraft row can test for a rise of
    // exactly five whatever the player starts with.
    const std::int64_t idleBefore = AircraftManager::get().aircraftBox.getIdleAircrafts().of(kAircraft);
    // A row with this predicate checks only that the event came once; it says nothing about the
    // content of the records.
    const auto always = [] { return true; };
    const struct Row {
        const char* name;
        EventDispatcher& source;
        const Event<>& reset;
        std::function<bool()> isNew;
    } rows[] = {
        {"player", UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, always},
        {"props", PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET,
         [] { return PropsInfoMgr::get().getPlayerPropByID(1036) == 3; }},
        {"campaign", BattlesInfoMgr::get(), BattlesInfoMgr::EVT_TYPE_RESET, always},
        {"city", CityInfoMgr::get(), CityInfoMgr::EVT_TYPE_RESET, always},
        {"buildings", BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_RESET, always},
        {"buffs", BuffQueueInfoMgr::get(), BuffQueueInfoMgr::EVT_TYPE_RESET, always},
        {"research", TechnologiesInfoMgr::get(), TechnologiesInfoMgr::EVT_TYPE_RESET, always},
        {"production", AircraftProduceQueueMgr::get(), AircraftProduceQueueMgr::EVT_TYPE_RESET, always},
        {"marches", ArmyTaskQueueManager::get(), ArmyTaskQueueManager::EVT_TYPE_RESET, always},
        {"arena", ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_RESET, always},
        {"alliance", AllianceManager::get(), AllianceManager::EVT_TYPE_RESET, always},
        {"tasks", TaskManager::get(), TaskManager::EVT_TYPE_RESET, always},
        {"social", SocialManager::get(), SocialManager::EVT_TYPE_RESET, always},
        {"daily states", DailyStates::get(), DailyStates::EVT_TYPE_RESET,
         [] { return DailyStates::get().getArenaFightNum() == 2; }},
        {"states", SetStates::get(), SetStates::EVT_TYPE_RESET,
         [] { return SetStates::get().getArenaAwardGetYDay() != 0; }},
        {"activities", ActivityManager::get(), ActivityManager::EVT_TYPE_RESET, always},
        {"supply line", SupplyLineManager::get(), SupplyLineManager::EVT_TYPE_RESET, always},
        {"warnings", WarnQueueManager::get().warnBox, WarnBox::EVT_TYPE_RESET, always},
        {"formations", FormationManager::get().formationBox, FormationBox::EVT_TYPE_RESET, always},
        {"aircraft", AircraftManager::get(), AircraftManager::EVT_TYPE_RESET,
         [=] { return AircraftManager::get().aircraftBox.getIdleAircrafts().of(kAircraft) == idleBefore + 5; }},
        {"strengthening", AircraftStrengManager::get(), AircraftStrengManager::EVT_TYPE_RESET, always},
        {"accessories", AccessorySystemManager::get().getAccessoryBox(), AccessoryBox::EVT_TYPE_RESET, always},
        {"accessory slots", AccessorySystemManager::get().getSlotBox(), SlotBox::EVT_TYPE_RESET, always},
        {"honour", HonorManager::get(), HonorManager::EVT_TYPE_RESET,
         [] { return HonorManager::get().getHonor() == 77; }},
        {"world map", WorldMapMgr::get(), WorldMapMgr::EVT_TYPE_RESET, always},
    };
    // Binding by reference matters: the listeners capture `row`, so it has to be an element of
    // `rows`, which lives until the test body ends, and not a copy that dies with each turn.
    for (const Row& row : rows) {
        // The predicate runs inside the dispatch and so sees what a real listener would see then.
        // A manager that announced before refilling would enter "props (stale)", which the count
        // of "props" below does not match.
        row.source.addEventListener(row.reset, this, [this, &row] {
            heard.push_back(row.isNew() ? row.name : fmt::format("{} (stale)", row.name));
        });
    }
    // Each change feeds one predicate above. A new row with a predicate of its own needs its
    // change here, or it is heard as stale.
    given([](devserver::Player& p) {
        p.addProps(1036, 3);
        p.daily().set(protocol::DailyKey::ARENA_FIGHT_NUM, 2);
        p.claimDayMark(protocol::StateKey::ArenaAwardDay);
        p.city().aircraftBox.idle.of(kAircraft) += 5;
        p.city().honor = 77;
    });
    for (const Row& row : rows) EXPECT_EQ(std::ranges::count(heard, row.name), 1) << row.name;
    // Catches what the counts by name let through: "props" followed by "props (stale)" still
    // counts one "props", but makes `heard` one entry too long.
    EXPECT_EQ(heard.size(), std::size(rows)) << testing::PrintToString(heard);
}

}  // namespace
}  // namespace morvask::test
