#pragma once

#include "devserver/player/player.h"
#include "rules/buildings/locations.h"
#include "services/language.h"
#include "support/city_test.h"
#include "support/client_test.h"
#include "ui/windows/route_table.h"

namespace morvask::test {

/// The whole client on its home page.
class HomeJourney : public ClientTest {
protected:
    void change(const std::function<void(devserver::Player&)>& work) {
        ServerRig::change(work);
        sync();
    }

    /// Changes the player behind the client's back, which learns of it by a silent re-login.
    void given(const std::function<void(devserver::Player&)>& work) {
        change(work);
        relogin();
        runFor(1);
    }

    static Vec2 middle() { return visibleSize().centre(); }

    /// Taps, and lets a second pass for the pop-up's opening or closing.
    void tapAndWait(const Target& target) {
        tap(target);
        runFor(1);
    }
    /// Taps beside the pop-up, near the top of the screen, which closes it.
    void tapBeside() { tapAndWait(Vec2{320, 20}); }

    /// Drags the view until the part is near the middle of the screen, and taps it.
    void walkTo(std::string_view name) {
        constexpr int kDrags = 4;
        constexpr double kLongestDrag = 300;
        for (int i = 0; i < kDrags; ++i) {
            const Vec2 way = middle() - find(name)->getWorldBox().centre();
            if (way.length() > 100) drag(middle(), way * std::min(1.0, kLongestDrag / way.length()));
        }
        tap(find(name)->getWorldBox().centre());
        runFor(2);
    }

    /// The route that a tap opens, if it is of that kind. Its window stays shut from then on.
    template <class Route>
    std::optional<Route> routeOf(const Target& button) {
        const auto opened = std::make_shared<std::optional<Route>>();
        RouteTable::get().bind<Route>([opened](const Route& route) { *opened = route; });
        tap(button);
        sync();
        return *opened;
    }

    bool has(std::string_view name) const { return scene().findChild(name) != nullptr; }
    bool isTagged(std::string_view button) const { return find(button)->findChild("promptTag") != nullptr; }
};

}  // namespace morvask::test
