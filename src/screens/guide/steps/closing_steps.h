#pragma once

#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// The commander's name and looks; skipping the guide does not pass over it. Saved once the name is taken.
class GuideStep_modifyRoleName final : public AbstractGuideStep {
public:
    static constexpr bool isNotAllowSkip = true;

    void start() override;
};

/// The adviser's last word and a pointer at the campaign, whose tap ends the guide. Saved as over at its start.
class GuideStep_complete final : public AbstractGuideStep {
public:
    void start() override;
    void skip() override;

private:
    void showGuideTip();
    void guide2CampaignListWindow();
};

}  // namespace morvask
