/*
 * Keeps the stack of full-screen windows, the last one on top, and moves windows on and off it. An
 * opening window is tracked until its effect ends, and only then is the one below hidden; a window
 * that closes with an effect leaves the stack at once but stays in the scene until the effect is
 * over. Static calls reach the stack by way of `current()`, which first drops the windows that no
 * longer exist. Events tell listeners of openings and of closings with an effect, while the guide
 * is called directly.
 */
#include "ui/windows/window_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/director.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_guide.h"

namespace morvask {
namespace {

/// The middles of the tabs on the screen, a strip of tabs to a line, the window's own strip first.
void collectTabs(const Node& node, std::vector<std::string>& strips) {
    if (!node.isVisible()) return;
    if (const auto* strip = dynamic_cast<const SwitchButtonContainer*>(&node)) {
        std::vector<std::string> places;
        // Tabs are numbered from 1, and the first number without a button ends the strip.
        for (int tab = 1; const Handle<AbstractSwitchButton> button = strip->getButton(tab); ++tab) {
            const Vec2 middle = button->getWorldBox().centre();
            places.push_back(fmt::format("{:.0f},{:.0f}", middle.x, middle.y));
        }
        if (!places.empty()) strips.push_back(fmt::format("{}", fmt::join(places, " ")));
    }
    for (const NodePtr& child : node.getChildren()) collectTabs(*child, strips);
}

}  // namespace

// Null without a manager. A call may shorten the stack, so an iterator taken before it must not be
// used after it.
WindowManager* WindowManager::current() {
    // Windows go with their scene, and a manager may outlive that.
    if (find()) std::erase_if(get().windowStack_, [](const WindowHandle& window) { return !window; });
    return find();
}

void WindowManager::push(const WindowPtr& window, bool isShowEffect) {
    WindowManager* manager = current();
    if (!manager) return;
    window->completeOpeningUnlessLate();
    // Sent before the window is in the scene or on the stack, so listeners still find the previous
    // one on top.
    manager->dispatchEvent(EVENT_START_OPEN, *window);
    manager->show(window, isShowEffect);
}

void WindowManager::switchTo(const WindowPtr& window, bool isShowEffect) {
    WindowManager* manager = current();
    if (!manager) return;
    window->completeOpeningUnlessLate();
    manager->dispatchEvent(EVENT_START_OPEN, *window);
    // The replaced window leaves at once, with no closing effect or event, and the one below it is
    // not shown again. On an empty stack this amounts to a push.
    if (const WindowHandle replaced = manager->takeTop()) {
        logInfo("<WindowManager>: {} gives way to {}", replaced->getClassName(), window->getClassName());
        replaced->removeFromParent();
    }
    manager->show(window, isShowEffect);
}

void WindowManager::show(const WindowPtr& window, bool isShowEffect) {
    runningScene().addOwnChild(window);
    windowStack_.emplace_back(window);
    listenForOpening(window, isShowEffect);
}

void WindowManager::listenForOpening(const WindowPtr& window, bool isShowEffect) {
    // Without an effect, or with one that is already over, the opening is completed right here,
    // before the guide hears of the window.
    if (isShowEffect && !window->getIsOpenComplete()) {
        listen(*window, EVENT_OPEN_COMPLETE, &WindowManager::completeOpening);
        // Kept for `isInMotion` until `completeOpening` takes it out.
        opening_.emplace_back(window);
    } else {
        completeOpening(*window);
    }
    if (WindowGuide* guide = WindowGuide::running()) guide->windowOpened(window->getClassName());
}

void WindowManager::replace(const WindowHandle& replaced, const WindowPtr& window, bool isShowEffect) {
    WindowManager* manager = current();
    if (!manager || !replaced) return;
    const auto placeOf = [manager, &replaced] { return std::ranges::find(manager->windowStack_, replaced); };
    if (placeOf() == manager->windowStack_.end()) return;
    // From here on the replaced window has another one above it.
    if (replaced == getCurrentWindow()) return switchTo(window, isShowEffect);

    window->completeOpeningUnlessLate();
    manager->dispatchEvent(EVENT_START_OPEN, *window);
    // Listeners of the event above may have changed the stack, so the place is looked up again. If
    // the window has left the stack or come to its top meanwhile, the replacement is given up.
    const auto place = placeOf();
    if (place == manager->windowStack_.end() || place + 1 == manager->windowStack_.end()) return;
    const WindowHandle above = place[1];
    *place = WindowHandle{window};
    if (WindowGuide* guide = WindowGuide::running()) guide->windowClosing(replaced->getClassName());
    // Drawn under the windows above it, as the replaced one was; hidden, as it was, when one above is open.
    above->getParent()->addOwnChildBehind(window, *above);
    window->setVisible(replaced->isVisible());
    logInfo("<WindowManager>: {} gives way to {}", replaced->getClassName(), window->getClassName());
    replaced->removeFromParent();
    manager->listenForOpening(window, isShowEffect);
}

void WindowManager::completeOpening(AbstractFullScreenWindow& window) {
    window.removeEventListener(EVENT_OPEN_COMPLETE, this);
    std::erase(opening_, WindowHandle{&window});
    const auto place = std::ranges::find(windowStack_, WindowHandle{&window});
    // A window that was closed while it opened covers nothing.
    if (place == windowStack_.end()) return;
    // With A, B and C on the stack and C just opened, `place[-1]` is B: it is hidden and its
    // actions stop. A is left to B's own opening.
    if (const WindowHandle below = place == windowStack_.begin() ? nullptr : place[-1]; below && below->isVisible()) {
        below->setVisible(false);
        below->stopAllActions();
    }
    logInfo("<WindowManager>: {} is open", window.getClassName());
    std::vector<std::string> strips;
    collectTabs(window, strips);
    const Size screen = visibleSize();
    for (const std::string& tabs : strips) {
        logInfo("<WindowManager>: {} has tabs at {} of {:.0f}x{:.0f}", window.getClassName(), tabs, screen.width,
                screen.height);
    }
    // By now the window below is hidden and the effect is over, so the buttons are logged where
    // they come to rest.
    if (logsControls()) logControls(window);
    dispatchEvent(EVENT_OPEN_COMPLETE, window);
}

void WindowManager::logControls(const AbstractFullScreenWindow& window) {
    const Size screen = visibleSize();
    logInfo("<WindowManager>: {} has buttons at {} of {:.0f}x{:.0f}", window.getClassName(), buttonsInSight(window),
            screen.width, screen.height);
    const std::string others = otherControlsInSight(window);
    // The line for buttons is written even when it lists none, the one for other controls only
    // when there are some.
    if (others.empty()) return;
    logInfo("<WindowManager>: {} has other controls at {} of {:.0f}x{:.0f}{}", window.getClassName(), others,
            screen.width, screen.height, fieldsAmongThem(window));
}

void WindowManager::pop(bool isShowEffect) {
    if (getLength() == 0) return;
    // A length above 0 means that there is a manager.
    WindowManager& manager = get();
    if (isShowEffect) manager.dispatchEvent(EVENT_START_CLOSE, *getCurrentWindow());
    // Taken only now, as a listener of the event above may have changed the stack; null if it was
    // emptied.
    const WindowHandle window = manager.takeTop();
    if (window && isShowEffect) {
        // A second tap on its close button must not close the window below too.
        window->addOwnChild(make<Layout>(window->getContentSize()), std::numeric_limits<int>::max())
            ->setTouchEnabled(true);
        // The listener and the entry come before the effect, because an effect with nothing to
        // move can end within the call that starts it.
        manager.listen(*window, EVENT_CLOSE_COMPLETE, &WindowManager::completeClosing);
        manager.closing_.push_back(window);
        window->playColseEffect();
    } else if (window) {
        logInfo("<WindowManager>: {} is closed", window->getClassName());
        window->removeFromParent();
    }
    // Done as soon as the closing starts, so the window below is already in sight while the other
    // leaves. One that was never hidden is not told that it is shown again.
    if (const WindowHandle top = getCurrentWindow(); top && !top->isVisible()) {
        top->setVisible(true);
        top->onShownAgain();
    }
}

void WindowManager::close(const WindowHandle& window) {
    if (getLength() == 0 || !window) return;
    // The top window goes by way of `pop`; one further down is taken out at once, with no effect
    // or event.
    if (window == getCurrentWindow()) return pop();
    auto& stack = get().windowStack_;
    const auto place = std::ranges::find(stack, window);
    if (place == stack.end()) return;
    // Read before the erase, which makes `place` invalid.
    const WindowHandle below = place == stack.begin() ? nullptr : place[-1];
    stack.erase(place);
    if (WindowGuide* guide = WindowGuide::running()) guide->windowClosing(window->getClassName());
    logInfo("<WindowManager>: {} is closed", window->getClassName());
    // Still in sight, it hid the one below; the window above will hide that once it is open.
    if (window->isVisible() && below && !below->isVisible()) {
        below->setVisible(true);
        below->onShownAgain();
    }
    window->removeFromParent();
}

bool WindowManager::isInMotion() {
    WindowManager* manager = current();
    if (!manager) return false;
    // An opening window that has left the stack no longer counts as opening. A closing one is off
    // the stack in any case, so below it is asked only whether it still runs.
    const auto gone = [manager](const WindowHandle& window) {
        return !window || !window->isRunning() || std::ranges::count(manager->windowStack_, window) == 0;
    };
    std::erase_if(manager->opening_, gone);
    std::erase_if(manager->closing_, [](const WindowHandle& window) { return !window || !window->isRunning(); });
    return !manager->opening_.empty() || !manager->closing_.empty();
}

void WindowManager::popAll() {
    // The length is read once, so the loop ends after that many pops even if closing one window
    // opens another.
    for (int left = getLength(); left > 0; --left) pop();
}

// The window left the stack when its closing began; here it leaves the scene, and the listeners
// are told last.
void WindowManager::completeClosing(AbstractFullScreenWindow& window) {
    std::erase(closing_, WindowHandle{&window});
    logInfo("<WindowManager>: {} is closed", window.getClassName());
    window.removeFromParent();
    dispatchEvent(EVENT_CLOSE_COMPLETE, window);
}

WindowManager::WindowHandle WindowManager::takeTop() {
    const WindowHandle top = getCurrentWindow();
    if (!top) return top;
    windowStack_.pop_back();
    // `pop` and `switchTo` both take the top window off through here, so the guide hears of
    // either.
    if (WindowGuide* guide = WindowGuide::running()) guide->windowClosing(top->getClassName());
    return top;
}

void WindowManager::clear() {
    // Takes the windows off directly and not by `takeTop`, so neither the guide nor the listeners
    // hear of it.
    while (const WindowHandle top = getCurrentWindow()) {
        get().windowStack_.pop_back();
        top->removeFromParent();
    }
}

void WindowManager::release() {
    clear();
    // `clear` finds no window when there is no manager and needs no check, but `get` is called
    // only where one exists.
    if (find()) get().releaseEventListeners();
}

Handle<AbstractFullScreenWindow> WindowManager::getCurrentWindow(int below) {
    // `below` counts down from the top: with three windows 0 is the top one and 2 the lowest,
    // while 3 and -1 give null.
    return below >= 0 && below < getLength() ? get().windowStack_.rbegin()[below] : nullptr;
}

int WindowManager::getLength() {
    const WindowManager* manager = current();
    return manager ? static_cast<int>(manager->windowStack_.size()) : 0;
}

}  // namespace morvask
