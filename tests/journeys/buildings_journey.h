#pragma once

#include "devserver/activities/schedule.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/player/player_instance.h"
#include "journeys/home_journey.h"
#include "support/city_test.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {

/// The whole client with a city whose windows there is something to do in.
class BuildingsJourney : public HomeJourney {
protected:
    static constexpr int kCentreLevel = 20;
    /// High enough for a step to outlast the free time.
    static constexpr int kLevel = 14;
    static constexpr int kPlot = 101;
    static constexpr int kRefitFactory = fixedBldLocation::make;

    /// A rich city with every building of the base, then `more`.
    void playGrownCity(const std::function<void(devserver::Player&)>& more = {}, PixelSize screen = kShortScreen) {
        play(screen);
        given([&](devserver::Player& player) {
            for (const BasePlace& place : basePlaces()) {
                if (place.sid != BuildingKind::None) CityTest::build(player, place.location, place.sid, kLevel);
            }
            player.buildings().at(fixedBldLocation::center).level = kCentreLevel;
            player.profile().reputationLevel = kCentreLevel;
            CityTest::enrich(player);
            if (more) more(player);
        });
    }

    static void impoverish(devserver::Player& player, std::int64_t diamonds) {
        player.resources() = {};
        player.profile().gems = diamonds;
    }

    void openRapidDevelopment() {
        server.as(0, [](devserver::Context world) { openActivity(world, sidOf(ActivityKind::RapidDevelopment)); });
        sync();
    }

    /// Opens a window and waits until its list is full.
    template <class Route>
    void visit(const Route& route) {
        open(route);
        runFor(3);
    }

    /// Taps, and waits for the reply and for pop-ups to open or close.
    void act(const Target& target) {
        tap(target);
        runFor(0.7);
    }
    void confirm() { act("uiConfirmButton"); }
    void leave() {
        runFor(1);
        act("closeButton");
    }

    /// The part of that name in the row of that name.
    Handle<Node> in(std::string_view row, std::string_view part) const { return find(row)->child(part); }

    /// Whether the text of a key is shown.
    template <class... Args>
    testing::AssertionResult says(std::string_view key, const Args&... args) const {
        return shows(XMLLabel::fitted(Language::get(key, args...))->shownText());
    }

    static std::string topWindow() {
        const auto window = WindowManager::getCurrentWindow();
        return window ? window->getClassName() : "";
    }
    static PlayerInstance& player() { return PlayerInstance::get(); }
    static std::size_t buildOrders() { return BuildingsInfoMgr::get().getBuildQueue().size(); }
};

}  // namespace morvask::test
