#pragma once

#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// Opens the task window and has three rewards of the recommended task claimed, then the window closed.
class GuideStep_getTaskAward : public AbstractGuideStep {
public:
    void start() override;
    /// Leaves the task window open.
    void skip() override;

private:
    void guideClickTaskBtn();
    void guideCompleteTask();
    /// The claims' handlers, and the pointer at the finish button.
    void watchTheClaims();
    void pointAtFinishButton();
    void afterTheWindowClosed();
    void endTheClaims();
    void stopWatchingTheClaims();
    void guideColseWindow();

    /// Of this stage's claims, answered or refused.
    int claims_ = 0;
    /// From the first pointer at the finish button on.
    bool isClaiming_ = false;
    /// From the task window's main page until the window closes.
    bool isWindowOpen_ = false;
    /// From a claim's reply until its reward's pop-up has closed; a refused claim's never closes.
    bool isRewardDue_ = false;
};

}  // namespace morvask
