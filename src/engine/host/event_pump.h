#pragma once

#include "base/callback.h"
#include "base/geometry.h"

union SDL_Event;

namespace morvask {

class Display;

/// What the system tells the application as a whole.
struct SystemCallbacks {
    Callback<> onBackground;
    Callback<> onForeground;
    Callback<> onLowMemory;
};

/// Turns the system's events into the Director's touches, keys and text. The mouse is a finger and Escape is the
/// back key.
class EventPump {
public:
    EventPump(Display& display, const SystemCallbacks& callbacks) : display_{display}, callbacks_{callbacks} {}

    /// Delivers all that is waiting. False once the player has closed the window.
    bool pump();
    bool isInBackground() const { return inBackground_; }

private:
    bool handlePointer(const SDL_Event& event);
    void handleOther(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void followFocus();
    Vec2 fromWindow(int x, int y) const;

    Display& display_;
    const SystemCallbacks& callbacks_;
    Vec2 pointer_;
    bool inBackground_ = false;
};

}  // namespace morvask
