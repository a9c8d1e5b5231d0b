/*
 * Tours the windows of the city's buildings in each look, a pairing of language and screen height,
 * and saves a picture at every stop. The city is furnished once with research, boosts,
 * damaged-free stock and props, so that the tabs have something to show. Stops share that one
 * city, so an order started at one stop is still there at the next.
 */
#include "engine/widgets/list_view.h"
#include "journeys/buildings_journey.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "support/looks.h"

namespace morvask::test {
namespace {

using namespace fixedBldLocation;

/// Saves every tab and pop-up of the buildings' windows in one language and height, and fails on what a player would
/// take for a fault.
class BuildingsGallery : public BuildingsJourney, public testing::WithParamInterface<Look> {
protected:
    void picture(std::string_view name) {
        runFor(1.5);
        const auto [locale, isTall] = GetParam();
        screenshot(fmt::format("journeys/buildings/{}_{}/{}", locale, isTall ? "tall" : "short", name));
        EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40) << name;
        expectReadsWell(name);
    }

    // Takes a picture of the pop-up, then taps near the screen's corner to dismiss it, so the
    // window beneath is free for the next step.
    void popUp(const Target& button, std::string_view name) {
        act(button);
        picture(name);
        act({4, 4});
    }
};

TEST_P(BuildingsGallery, EveryTextFitsItsPlace) {
    const auto [locale, isTall] = GetParam();
    device.locale = locale;
    const auto furnish = [](devserver::Player& player) {
        player.city().technologiesInfo.infos.levels = {{2, 12}, {101, 20}};
        player.city().aircraftBox.idle.of(16) = 35;
        player.buildings().at(planeTwo).level = 60;
        player.city().showType = 102;
        // The skips before the boosts are pictured add up to 3000 seconds, so boosts of 7200 are
        // still running by then.
        for (const int buff : {1, 6, 102, 104}) player.extendBuff(buff, 7200);
        player.addProps(107, 3);
    };
    playGrownCity(furnish, isTall ? kTallScreen : kShortScreen);
    if (device.locale == "zh_CN") openRapidDevelopment();

    visit(routes::Building{center, BuildingKind::CommandCentre, 2});
    picture("centre_about");
    leave();

    visit(routes::Building{study, BuildingKind::ResearchCentre});
    picture("upgrade");
    act("upgrade");
    // Moves the clock on while the upgrade runs, so the next picture shows it under way.
    skip(2000);
    picture("upgrade_running");
    act("tab2");
    runFor(2);
    act(in("research2", "Button_upgrade"));
    skip(1000);
    picture("research");
    popUp(in("research101", "Button_info"), "research_information");
    leave();

    visit(routes::ResourceChooser{kPlot});
    act("plant2");
    picture("plants");
    leave();

    player().setGold(42000);
    visit(routes::Warehouse{});
    picture("resources");
    act("resource2");
    picture("resource_items");
    act("tab2");
    picture("boosts");
    popUp("changeLook", "city_looks");
    act("tab3");
    picture("buildings");
    leave();

    visit(routes::AircraftFactory{planeOne, 2});
    picture("aircraft");
    act("aircraft1");
    picture("order_form");
    popUp("produceAtOnce", "at_once");
    act("produce");
    skip(20);
    picture("orders");
    leave();

    visit(routes::AircraftFactory{kRefitFactory, 2});
    act("aircraft20");
    runFor(1);
    // The form is longer than its view; jumping to the end puts its last rows in the picture.
    find<ListView>("listView")->jumpToBottom();
    picture("refit_form");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, BuildingsGallery, testing::ValuesIn(kEveryLook), lookName);

}  // namespace
}  // namespace morvask::test
