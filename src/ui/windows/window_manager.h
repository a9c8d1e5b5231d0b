#pragma once

#include <memory>
#include <vector>

#include "ui/windows/abstract_full_screen_window.h"

namespace morvask {

using WindowPtr = std::shared_ptr<AbstractFullScreenWindow>;

/// The stack of windows above the scene that SceneManager showed last. It raises the four window events for them.
///
/// The static operations act on that scene's manager, and do nothing before there is one. Once a window is fully open
/// the one below is hidden and its own timers end for good; it stays in the scene and keeps listening.
class WindowManager : public Manager<WindowManager> {
public:
    /// Makes a window and pushes it.
    template <class T, class... Args>
    static Handle<T> open(Args&&... args) {
        const auto window = make<T>(std::forward<Args>(args)...);
        push(window);
        return window;
    }

    static void push(const WindowPtr& window, bool isShowEffect = true);
    /// Replaces the top window, which goes at once and without close events.
    static void switchTo(const WindowPtr& window, bool isShowEffect = true);
    /// Takes the top window off the stack at once; it leaves the scene when its close effect has ended. Screens close
    /// their own window with `close`.
    static void pop(bool isShowEffect = true);
    /// Pops this window, or removes it at once from under those that cover it. Nothing happens for one that is off the
    /// stack: closing, closed, or never opened.
    static void close(const Handle<AbstractFullScreenWindow>& window);
    /// Puts `window` in the place of `replaced`, which goes at once and without close events: `switchTo` for the top
    /// one; under others, the new window is hidden as soon as the one above it is open. Nothing happens when
    /// `replaced` is off the stack.
    static void replace(const Handle<AbstractFullScreenWindow>& replaced, const WindowPtr& window,
                        bool isShowEffect = true);
    /// Pops every window, each with its effect.
    static void popAll();
    /// Removes every window at once, without events.
    static void clear();
    /// `clear`, and forgets the manager's listeners.
    static void release();

    /// The window so many places below the top; empty when there is none.
    static Handle<AbstractFullScreenWindow> getCurrentWindow(int below = 0);
    static int getLength();
    /// Null before the first scene.
    static WindowManager* getCurrentSceneMgr() { return find(); }
    /// Whether a window of the running scene is on its way in (its effect, or what it loads first) or out.
    static bool isInMotion();
    /// For the controls' log: where the window's buttons and other controls (fields and tiles) stand now, as at its
    /// opening.
    static void logControls(const AbstractFullScreenWindow& window);

private:
    using WindowHandle = Handle<AbstractFullScreenWindow>;

    static WindowManager* current();
    void show(const WindowPtr& window, bool isShowEffect);
    void listenForOpening(const WindowPtr& window, bool isShowEffect);
    void completeOpening(AbstractFullScreenWindow& window);
    void completeClosing(AbstractFullScreenWindow& window);
    WindowHandle takeTop();

    std::vector<WindowHandle> windowStack_;
    /// Those whose opening the manager waits for, and those whose close effect plays.
    std::vector<WindowHandle> opening_;
    std::vector<WindowHandle> closing_;
};

}  // namespace morvask
