/*
 * Sends each location of the base to an opener, and the openers share one effect: mask and tint,
 * then the window, then the event that takes the mask down. Most windows open straight from the
 * tint. The arena's request goes out after the tint and its reply opens the window, while the
 * alliance's request runs beside the tint.
 */
#include "screens/common/home_open_window_manager.h"

#include "base/log.h"
#include "base/scheduler.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "screens/common/texts/home_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask::HomeOpenWindowManager {
namespace {

constexpr Color kDarkColor{120, 120, 120};
/// Each way.
constexpr double kTintSeconds = 0.25;
/// Lets the window appear before the home page takes taps again.
constexpr double kMaskSeconds = 0.1;

// One constant serves both routes; if either moves its tab, the build stops instead of a wrong tab
// opening.
static_assert(kWorkTab == routes::Building::kWorkTab && kWorkTab == routes::AircraftFactory::kProductionTab);

constexpr int kArenaInfoTab = 1;
constexpr int kArenaSquadTab = 2;

HomePageLink& home() {
    return HomePageLink::get();
}

/// The timers belong to the home page, so the mask falls whatever becomes of the target.
void openEffect(const Handle<Node>& target, std::function<void()> openWindow) {
    // The event is scheduled after the guarded call, so the mask also falls when the window fails
    // to open.
    const auto run = [openWindow = std::move(openWindow)] {
        guarded("openWindowErr", openWindow);
        const auto announce = [] { home().dispatchEvent(HomePageLink::noticeMessage::openWindow); };
        Scheduler::get().timeOut({&home(), announce}, kMaskSeconds);
    };
    if (!target) return run();

    home().addOpenBldMask();
    // The present colour is read while the action is being built, before any darkening, so the
    // second half returns to it.
    target->runAction(act::tintTo(kTintSeconds, kDarkColor).then(act::tintTo(kTintSeconds, target->getColor())));
    // The window opens after 2 * 0.25 = 0.5 s and the mask falls 0.1 s later.
    Scheduler::get().timeOut({&home(), run}, 2 * kTintSeconds);
}

// The route is copied into the callback, because it is opened only after the tint, when the caller
// has long returned.
template <class Route>
void openRoute(const Handle<Node>& target, Route route) {
    openEffect(target, [route] { open(route); });
}

void openPlaneFactoryOneEvent(const Handle<Node>& target, int tab) {
    openEffect(target, [tab] {
        // Decided when the window opens, not at the tap. While a guide runs, its step names the
        // tab, or 1 if it names none, and the caller's `tab` is ignored.
        const int shownTab =
            guide::isRunning() ? guide::tapped(guide::TGR_HOMEPAGE_AIRCRAFT_FACTORY_1).tab.value_or(1) : tab;
        open(routes::AircraftFactory{fixedBldLocation::planeOne, shownTab});
    });
}

/// The request runs alongside the tint; whichever ends last opens the window.
template <class Route, class Command, class Refused>
void openAfterReply(const Handle<Node>& target, Command command, Refused refused) {
    // Both copies of this callback share the count through the pointer: the first to finish brings
    // it from 2 to 1, the second to 0. A refused request never counts down, so the window stays
    // shut while the effect still runs to its end and lifts the mask.
    const auto stepDone = [stepsLeft = std::make_shared<int>(2)] {
        if (--*stepsLeft == 0) open(Route{});
    };
    const auto answered = [=](ReturnCode state) { state == ReturnCode::SUCCESS ? stepDone() : refused(state); };
    exec(std::move(command), {&home(), answered});
    openEffect(target, stepDone);
}

void openLegionEvent(const Handle<Node>& target) {
    if (AllianceManager::get().hasAlliance()) {
        return openAfterReply<routes::Alliance>(target, GetMyAllianceInfoCommand{}, [](ReturnCode) {
            MUIPop::message(Language::get(texts::home::kAllianceCouldntLoadedTry));
        });
    }
    // Drops the ranks kept from before, ahead of asking for the list from index 1.
    AllianceManager::get().allianceBox.allianceRankBox = {};
    openAfterReply<routes::AllianceHasNot>(target,
                                           GetAllianceRankListCommand{{.startIndex = 1, .isGetMyApplyList = true}},
                                           [](ReturnCode state) { MUIPop::toast(ErrorCode::getErrInfo(state)); });
}

void openArenaEvent(const Handle<Node>& target) {
    // The window opens whatever the reply: on the info tab after a success, on the squad tab after
    // anything else.
    const auto answered = [](ReturnCode state) {
        open(routes::Arena{state == ReturnCode::SUCCESS ? kArenaInfoTab : kArenaSquadTab});
    };
    openEffect(target, [answered] { exec(GetArenaInfoCommand{}, {&home(), answered}); });
}

// The table of fixed places comes first; a location that is not in it is looked up among the
// player's own buildings.
BuildingKind kindAt(int location) {
    const BasePlace* place = findBasePlace(location);
    return place ? place->sid : PlayerInstance::get().getBuildingSid(location);
}

}  // namespace

void openBuilding(int location, const Handle<Node>& target, int tab) {
    switch (location) {
        // Only the first hangar goes through the guide's choice of tab; the second takes the
        // caller's `tab` as it is.
        case fixedBldLocation::planeOne: return openPlaneFactoryOneEvent(target, tab);
        case fixedBldLocation::planeTwo:
        case fixedBldLocation::make: return openRoute(target, routes::AircraftFactory{location, tab});
        case fixedBldLocation::region: return openLegionEvent(target);
        case fixedBldLocation::wish: return openRoute(target, routes::LuckyLottery{});
        case fixedBldLocation::command: return openRoute(target, routes::Lab{});
        case fixedBldLocation::arena: return openArenaEvent(target);
        case fixedBldLocation::toResouce: return openEffect(target, [] { home().switchViewToOutSide(); });
        default: return openRoute(target, routes::Building{location, kindAt(location), tab});
    }
}

void openWaitBuildingResource(int location, const Handle<Node>& target) {
    openRoute(target, routes::ResourceChooser{location});
}

void jumpToBase(const Handle<Node>& target) {
    openEffect(target, [] { home().switchViewToBase(); });
}

}  // namespace morvask::HomeOpenWindowManager
