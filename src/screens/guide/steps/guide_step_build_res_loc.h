#pragma once

#include "base/scheduler.h"
#include "engine/widgets/scroll_view.h"
#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// Leads to the outside area and has a plant built on one of its first three plots. Saves the next position when the
/// plant's window closes after the building; after the third plot the step leads back to the base.
class GuideStep_BuildResLoc : public AbstractGuideStep {
public:
    void start() override;
    void skip() override;

protected:
    /// The plot, 0 to 2.
    explicit GuideStep_BuildResLoc(int plot) : plot_{plot} {}

private:
    void guide2outside();
    void guideResLoc();
    void guideExpendItemList();
    void guideBuildResLoc();
    void guide2Base();
    void unlockPlantList();

    bool isLast() const;
    guide::Trigger slotTrigger() const;
    guide::Trigger expandTrigger() const;

    int plot_;
    Timer nextStepDelay;
    Handle<ScrollView> resBuildList;
};

class GuideStep_BuildResLoc1 : public GuideStep_BuildResLoc {
public:
    GuideStep_BuildResLoc1() : GuideStep_BuildResLoc{0} {}
};

class GuideStep_BuildResLoc2 : public GuideStep_BuildResLoc {
public:
    GuideStep_BuildResLoc2() : GuideStep_BuildResLoc{1} {}
};

class GuideStep_BuildResLoc3 : public GuideStep_BuildResLoc {
public:
    GuideStep_BuildResLoc3() : GuideStep_BuildResLoc{2} {}
};

}  // namespace morvask
