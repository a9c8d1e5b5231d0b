/*
 * Checks which hangar the arms race event sends the player to once the first has no room left. The
 * test builds two hangars and a modify factory, opens the event, places orders and then reads the
 * route on the produce button without following it.
 */
#include "engine/widgets/scroll_view.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/player/vip_manager.h"
#include "game/production/production_requests.h"
#include "journeys/home_journey.h"
#include "screens/common/hangar_choice.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

namespace at = fixedBldLocation;

class ActivitiesJourney : public HomeJourney {};

TEST_F(ActivitiesJourney, TheArmsRaceProducesInTheSecondHangarWhenTheFirstIsFullThoughTheModifyFactoryIsBusy) {
    play();
    given([](devserver::Player& player) {
        CityTest::enrich(player);
        CityTest::build(player, at::planeOne, BuildingKind::Hangar, 60);
        CityTest::build(player, at::planeTwo, BuildingKind::Hangar, 1);
        CityTest::build(player, at::make, BuildingKind::ModifyFactory, 1);
        player.grant({.props = {{212, 4}}, .aircrafts = {{16, 5}}});
    });
    open(routes::Activities{});
    runFor(1);
    find<ScrollView>("activityList")->reveal(*find("activity108"));
    runFor(0.5);
    tapAndWait("activity108");

    const auto idAt = [](int location) { return BuildingsInfoMgr::get().getBuilding(location)->id; };
    // Ordered while the event window is already open, so the route read below has to reflect the
    // queues as they are now, not as they were at opening.
    ASSERT_EQ(run(RecruitCommand{1, idAt(at::planeOne), 50}).state, ReturnCode::SUCCESS);
    ASSERT_EQ(run(RefitCommand{20, idAt(at::make), 1}).state, ReturnCode::SUCCESS);
    // Guards the setup: the single order fills the hangar only while the VIP queue count is 1.
    ASSERT_EQ(HangarChoice::ordersAt(at::planeOne), VipManager::getVipProduceQueueCount()) << "the first is full";
    const auto hangar = routeOf<routes::AircraftFactory>("armsProduce");
    ASSERT_TRUE(hangar);
    // The modify factory's order is not the second hangar's: it has room.
    EXPECT_EQ(hangar->location, at::planeTwo);
    EXPECT_EQ(hangar->tab, routes::AircraftFactory::kProductionTab);
}

}  // namespace
}  // namespace morvask::test
