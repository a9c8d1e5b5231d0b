#pragma once

#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// Opens the commander's window from the home page's photo and raises the commander's level once. Saves the next
/// position at the tap on the level-up pop-up's button, and goes on whatever the reply says.
class GuideStep_dominanceLevelUp : public AbstractGuideStep {
public:
    void start() override;
    /// Closes the level-up pop-up, which closes only by its buttons while the guide runs.
    void skip() override;

private:
    void showDominanceIntroductionTip1();
    void guide2dominance();
    void guideClickDominanceBtn();
    void guideClickConfirmBtn();
    void guideColseWindow();
    /// After a refusal: at the pop-up's button while the pop-up stands, else at the profile page's.
    void pointAgain();
};

}  // namespace morvask
