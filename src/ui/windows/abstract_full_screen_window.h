#pragma once

#include <optional>
#include <string>

#include "engine/widgets/layout.h"
#include "ui/windows/window_effect.h"

namespace morvask {

class AbstractFullScreenWindow;

/// Raised by a window on itself, and by the WindowManager for the windows of its stack.
inline constexpr Event<AbstractFullScreenWindow&> EVENT_START_OPEN{"event_start_open"};
inline constexpr Event<AbstractFullScreenWindow&> EVENT_OPEN_COMPLETE{"event_open_complete"};
inline constexpr Event<AbstractFullScreenWindow&> EVENT_START_CLOSE{"event_start_close"};
inline constexpr Event<AbstractFullScreenWindow&> EVENT_CLOSE_COMPLETE{"event_close_complete"};

/// A window that draws everything itself. It covers the screen and swallows the touches that its controls leave.
///
/// A subclass builds its content in `init`. Once it is built the WindowManager starts its opening, unless the window
/// declares `completesOpeningLate` and calls `initCompleteHandler` itself when it is ready (after a load, say); until
/// then the window below stays visible.
class AbstractFullScreenWindow : public Layout, public EventDispatcher {
public:
    /// `className` is how the guide and other screens tell windows apart; it is also the node's name.
    explicit AbstractFullScreenWindow(std::string className);

    const std::string& getClassName() const { return className_; }
    bool getIsOpenComplete() const { return isOpenComplete_; }

    /// Closes this window, wherever it stands; one that is closing or closed already stays so.
    virtual void close();
    /// Puts `window` in this one's place, wherever it stands; this one goes at once, without close events. Nothing
    /// happens once this window is closing or closed.
    void replaceWith(const std::shared_ptr<AbstractFullScreenWindow>& window);
    /// For the WindowManager. Ends with EVENT_CLOSE_COMPLETE.
    virtual void playColseEffect();
    /// For the WindowManager: the window that hid this one has closed.
    virtual void onShownAgain() {}

protected:
    /// Starts the opening; later calls do nothing. Called by hand only by a window that completes its opening late.
    void initCompleteHandler();
    /// True for a window that starts its own opening with `initCompleteHandler`, later than its `init`.
    virtual bool completesOpeningLate() const { return false; }
    /// Gives the window the standard opening and closing. Without it both complete at once.
    void setEffectParts(WindowParts parts) { effectParts_ = std::move(parts); }

    virtual void playOpenEffect();
    virtual void playOpenEffectComplete();
    virtual void playCloseEffectComplete();

private:
    friend class WindowManager;

    /// The WindowManager's part, once the window is built.
    void completeOpeningUnlessLate() {
        if (!completesOpeningLate()) initCompleteHandler();
    }

    std::string className_;
    std::optional<WindowParts> effectParts_;
    bool isInitComplete_ = false;
    bool isOpenComplete_ = false;
};

}  // namespace morvask
