#pragma once

#include <string>

#include "base/singleton.h"

namespace morvask {

class Widget;

/// What the windows report to the beginners' guide. The guide manager implements it; without one nothing is reported.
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
};

}  // namespace morvask
