#pragma once

#include "screens/common/guide/bg_mgr.h"
#include "support/game_test.h"
#include "support/rest.h"
#include "support/stage.h"
#include "ui/windows/route_table.h"

namespace morvask::test {

/// A test of one screen: logged in to a new account on the development server, with an empty scene to open it on.
/// No route is bound until the test binds it.
class ScreenTest : public GameTest, public Stage {
public:
    void step() override {
        server.poll();
        stepFrame();
    }

protected:
    ScreenTest() : Stage{static_cast<ServicesRig&>(*this)} { startStage(); }
    void TearDown() override { stopStage(); }

    /// Opens a window and waits for the end of its opening.
    template <class Window, class... Args>
    Handle<Window> openWindow(Args&&... args) {
        const auto window = WindowManager::open<Window>(std::forward<Args>(args)...);
        runFor(WindowEffTemplate::kSeconds);
        return window;
    }

    /// Steps until what the last tap or push set off has come to rest: no request waits for its reply, no window or
    /// pop-up is on its way in or out, no list is filling, for some frames on end. Fails past the rig's patience.
    void waitForRest(std::source_location where = std::source_location::current()) {
        runUntil("the screen to come to rest", ComeToRest{}, where);
    }

    RouteTable routeTable;
    /// Without steps, so no guide runs. A test of the guide replaces it.
    std::optional<BGMgr> guideMgr{std::in_place};
};

}  // namespace morvask::test
