#pragma once

#include <string>

#include "base/singleton.h"

namespace morvask {

class Node;
class Widget;

/// What windows and pop-ups report to the beginners' guide. The guide manager implements it; without one nothing is
/// reported.
class WindowGuide : public Singleton<WindowGuide> {
public:
    virtual ~WindowGuide() = default;

    /// The guide while it is running, else null.
    static WindowGuide* running() { return find() && get().isGuide() ? find() : nullptr; }

    virtual bool isGuide() const = 0;
    /// The window is in the scene; its opening effect may still be playing.
    virtual void windowOpened(const std::string& className) = 0;
    /// The window is off the stack and about to go.
    virtual void windowClosing(const std::string& className) = 0;
    /// A standard window has been built.
    virtual void closeButtonMade(Widget& button) = 0;
    /// A titled pop-up has built its confirm or its cancel button.
    virtual void alterButtonMade(Widget& /*button*/, bool /*confirms*/) {}
    /// The player released one of them; the pop-up is about to close.
    virtual void alterButtonReleased(Widget& /*button*/) {}
    /// A pop-up of any kind has entered the scene.
    virtual void popUpShown(Node& /*popUp*/) {}
};

}  // namespace morvask
