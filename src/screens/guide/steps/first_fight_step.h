#pragma once

#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// The scripted first battle, between two words of the adviser. Saved when it has ended.
class GuideStep_firstFight final : public AbstractGuideStep {
public:
    void start() override { guide(); }
    void skip() override;

private:
    void guide();

    /// What leaves the battle at once, while it has not ended.
    Callback<> enterFirstFightCommand_;
};

}  // namespace morvask
