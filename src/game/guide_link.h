#pragma once

#include "base/singleton.h"

namespace morvask {

/// What the models need of the beginners' guide, which lives among the screens. There is none in headless tests.
class GuideLink : public Singleton<GuideLink> {
public:
    virtual ~GuideLink() = default;

    static bool isRunning() { return find() && get().isGuide(); }

    virtual bool isGuide() const = 0;
    virtual void init(int guideIndex) = 0;
    virtual void hideHollowMask() = 0;
    virtual void reset() = 0;
    /// The claim of a main task has been answered, with its award on show or not; its award pop-up has closed.
    virtual void taskCompleted(bool /*isRewarded*/) {}
    virtual void taskAwardShown() {}
};

}  // namespace morvask
