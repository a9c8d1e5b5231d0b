/*
 * Sets up a base or outside view alone on the scene and records what it asks for. The route
 * handlers bound here and the recording home page write into one list, `opened`, as short texts
 * that tests compare. A test prepares the player, shows a view, and calls visit(), which scrolls
 * to a part, taps it, lets the opening play and takes the list away.
 */
#include "base_test.h"

#include "engine/nodes/sprite.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

// Searches the node and everything below it. A hidden node ends the search of its branch, so a
// picture under a hidden parent counts as not shown.
bool holdsPicture(const Node& node, std::string_view frame) {
    if (!node.isVisible()) return false;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->name.find(frame) != std::string::npos) {
        return true;
    }
    return std::ranges::any_of(node.getChildren(), [&](const NodePtr& child) { return holdsPicture(*child, frame); });
}

}  // namespace

BaseTest::BaseTest() {
    // Each handler copies this lambda, since the handlers outlive the constructor's locals.
    const auto note = [this](std::string what) { opened.push_back(std::move(what)); };
    routeTable.bind<routes::Building>([=](const routes::Building& route) {
        note(fmt::format("building {} kind {}", route.location, static_cast<int>(route.sid)));
    });
    routeTable.bind<routes::AircraftFactory>([=](const routes::AircraftFactory& route) {
        note(fmt::format("factory {} tab {}", route.location, route.tab));
    });
    routeTable.bind<routes::ResourceChooser>(
        [=](const routes::ResourceChooser& route) { note(fmt::format("chooser {}", route.location)); });
    routeTable.bind<routes::Arena>([=](const routes::Arena& route) { note(fmt::format("arena tab {}", route.tab)); });
    routeTable.bind<routes::Alliance>([=] { note("alliance"); });
    routeTable.bind<routes::AllianceHasNot>([=] { note("alliance list"); });
    routeTable.bind<routes::LuckyLottery>([=] { note("lottery"); });
    routeTable.bind<routes::Lab>([=] { note("lab"); });
}

void BaseTest::breakBuildingWindows() {
    // Takes the place of the recording handler, so a tap on a building then leaves no entry in
    // `opened`.
    routeTable.bind<routes::Building>([] { throw std::runtime_error{"broken window"}; });
}

void BaseTest::givenBuilding(int location, BuildingKind sid, int level) {
    given([&](devserver::Player& player) {
        CityTest::build(player, location, sid, level);
        CityTest::enrich(player);
    });
}

void BaseTest::givenGrownBase() {
    given([](devserver::Player& player) {
        for (const BasePlace& place : basePlaces()) {
            // Levels fall with the location, from 20 at location 1 to 13 at location 8, which
            // keeps the command centre highest.
            if (place.sid != BuildingKind::None)
                CityTest::build(player, place.location, place.sid, 21 - place.location);
        }
        player.profile().level = 30;
        CityTest::enrich(player);
    });
}

void BaseTest::showBase() {
    view = scene().add<HomePageBase>();
    // The home page outlives the views. Without this reset a second call in one test would return
    // before the new view's zoom had ended.
    home.hasEntered = false;
    home.dispatchEvent(HomePageLink::noticeMessage::enterEffectMainStage);
    runUntil([&] { return home.hasEntered; });
}

void BaseTest::showOutSide() {
    view = scene().add<HomePageOutSide>();
    runFor(0.6);
}

Handle<Node> BaseTest::content() const {
    return view->child(view->findChild("outSideContainer") ? "outSideContainer" : "paneMiddleContainer");
}

Handle<Node> BaseTest::lookAt(std::string_view name) {
    const auto part = view->child(name);
    // The view's edges can stop this scroll short of the middle, so callers must ask the part for
    // its place afterwards.
    view->excutMove(visibleSize().centre() - part->getWorldBox().centre());
    return part;
}

std::vector<std::string> BaseTest::visit(std::string_view name) {
    tap(lookAt(name)->getWorldBox().centre());
    runFor(kOpeningSeconds);
    // Emptying the list lets the next visit report only its own windows. It stays the same vector,
    // to which the home page holds a reference.
    return std::exchange(opened, {});
}

bool BaseTest::showsPicture(std::string_view part, std::string_view frame) const {
    return holdsPicture(*view->child(part), frame);
}

}  // namespace morvask::test
