#pragma once

#include "base/scheduler.h"
#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// Out to the world map, an attack on the guide's own resource point with the strongest squad, and back to the base.
/// Neither the point nor the march reaches the server.
class GuideStep_attackResLoc : public AbstractGuideStep {
public:
    void start() override;
    /// Takes the point and the march away and returns to the base; open windows stay open.
    void skip() override;

private:
    void guide2World();
    void guideTriggerResLoc();
    void pointAtResLoc(bool mayCentre);
    void guideAttackResLoc();
    void guideSetTeam();
    void guide2Fight();
    void guide2base();

    Timer nextStepDelay_;
};

/// The guide's march, full at once, is recalled from the march list.
class GuideStep_addSpeedTask : public AbstractGuideStep {
public:
    void start() override;
    /// Takes the march away.
    void skip() override;

private:
    void guideClickCollectionTaskBtn();
    void guideClickBackButton();
    void guideCloseWindow();

    Timer nextStepDelay_;
};

}  // namespace morvask
