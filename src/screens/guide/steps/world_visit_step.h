#pragma once

#include "base/scheduler.h"
#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// Out from the base to the world map and back. Saved once the world map is there.
class GuideStep_showWoldMap final : public AbstractGuideStep {
public:
    void start() override { guide2WorldTip(); }
    void skip() override;

private:
    void guide2WorldTip();
    void guide2World();
    void showWorldIntroductionTip();
    void guide2base();
    /// Waits for a tap on the switch, then for that view.
    template <class Arrived>
    void pointAtSwitch(const char* tipKey, Arrived arrived);

    Timer nextStepDelay_;
};

}  // namespace morvask
