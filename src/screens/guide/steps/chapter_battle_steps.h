#pragma once

#include <optional>

#include "base/scheduler.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "screens/common/guide/abstract_guide_step.h"
#include "screens/common/guide/army_guide.h"

namespace morvask {

/// Into a battle of the first chapter: the campaign, the battle's tile, the squad and the fight. Saved once the
/// battle's record has come, before it is played.
class AbstractGuideStep_chapterBattle : public AbstractGuideStep {
public:
    void start() override;
    void skip() override;

protected:
    /// The tile of the step's battle.
    virtual guide::Trigger _getBattleButton() const;

private:
    void guide2Campaign1InfoWindow();
    void guide2BattleSetView();
    void guideSetTeam();
    /// With a battle, the fight starts at once; without one, at the squad view's fight button.
    void guide2Fight(std::optional<int> battleSid = {}, protocol::AircraftSlotList squad = {},
                     guide::Trigger fightButton = guide::TGR_ARMY_SET_FIGHT_BUTTON);
    void guideFight();

    Timer nextStepDelay_;
};

class GuideStep_chapterBattle1 final : public AbstractGuideStep_chapterBattle {};

class GuideStep_chapterBattle2 final : public AbstractGuideStep_chapterBattle {
protected:
    guide::Trigger _getBattleButton() const override;
};

}  // namespace morvask
