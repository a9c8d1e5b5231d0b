#pragma once

#include "devserver/player/player.h"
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

    /// Counts its calls in `finished`.
    Callback<> finish() {
        return {this, [this] { ++finished; }};
    }

    int finished = 0;
    int storeVisits = 0;
};

}  // namespace morvask::test
