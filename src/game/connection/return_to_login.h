#pragma once

#include <string_view>

#include "base/event.h"
#include "base/scheduler.h"

namespace morvask {

class S2CDataUpdate;

/// The one teardown behind whatever ends a stay in the game. The connection stops at once, so that no watcher reacts
/// to its closing; the models and the scene follow a frame later. Asking again meanwhile changes nothing.
class ReturnToLogin : public Manager<ReturnToLogin> {
public:
    /// The teardown is done; the app answers with a new loading scene.
    static constexpr Event<> EVT_SHOW_LOADING_SCENE{"evt_show_loading_scene"};

    ReturnToLogin();

    void begin();
    /// For callers inside a reply's handling, who must let that end first.
    void beginNextFrame();

private:
    void finish();

    Timer delayedBegin_;
    Timer secondStep_;
};

inline void Back2LoginScenceCommand() {
    ReturnToLogin::get().begin();
}

namespace ReloginUpdateCheck {

/// Whether the version that the server announces is newer than the running one. A blank one never is.
bool isHasUpdate(std::string_view curClientVersion);

}  // namespace ReloginUpdateCheck

/// The push that tells of a login elsewhere.
void registerConnectionPushes(S2CDataUpdate& pushes);

}  // namespace morvask
