#pragma once

#include <algorithm>

#include "devserver/player/player.h"
#include "screens/common/abstract_window.h"
#include "screens/common/routes/store_routes.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"

namespace morvask::test {

/// For tests of pop-ups, and of actions that answer with one.
class PopupTest : public ScreenTest {
protected:
    PopupTest() {
        routeTable.bind<routes::Store>([this] { ++storeVisits; });
    }

    /// Lets replies arrive and pop-ups open or close. A toast is still there afterwards.
    void rest() {
        sync();
        runFor(0.45);
    }
    void choose(const Target& target) {
        tap(target);
        rest();
    }
    void closePopups() {
        for (const auto& popup : all<AbstractAlter>()) popup->hide();
        rest();
    }
    bool hasPopup() const { return !all<AbstractAlter>().empty(); }

    struct Room {
        double above = 0;
        double below = 0;
    };
    /// The empty height above and below what a window holds, its back frame (which fills it) aside.
    static Room roomAround(const AbstractWindow& window) {
        const Rect area = window.uiContainer()->getWorldBox();
        double bottom = area.top();
        double top = area.y;
        for (const auto& child : window.uiContainer()->getChildren()) {
            const Rect box = child->getWorldBox();
            if (!child->isVisible() || box.width <= 0 || box.height >= area.height) continue;
            bottom = std::min(bottom, box.y);
            top = std::max(top, box.top());
        }
        return {area.top() - top, bottom - area.y};
    }

    /// Counts its calls in `finished`.
    Callback<> finish() {
        return {this, [this] { ++finished; }};
    }

    int finished = 0;
    int storeVisits = 0;
};

}  // namespace morvask::test
