#pragma once

#include "game/buildings/buildings_info_mgr.h"
#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// Leads to the command centre and has it raised four times, each upgrade finished free on the same button. Saves
/// the next position when the first upgrade starts.
class GuideStep_commandCenterLvUp : public AbstractGuideStep {
public:
    void start() override;
    void skip() override;

private:
    void guide2CommandCenter();
    void guideLvUpCommandCenter();
    void guideCloseWindow();

    void lvUpStartHandler();
    void lvUpCompleteHandler();
    void pointAtUpgrade(const char* tipKey);
    void stopListening();

    int upgradesStarted_ = 0;
    bool isListening_ = false;
};

}  // namespace morvask
