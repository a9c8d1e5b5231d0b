#pragma once

#include <optional>

#include "base/scheduler.h"
#include "game/battle/fight_action.h"

namespace morvask {

/// Plays one battle again in real time and writes each step to Adapter_local. The server has decided the battle: a
/// result that differs from the server's ends in `FIGHT_ERR`.
class FightLogicCalcer : public Owner {
public:
    /// Writes `INIT`. From here on the battle can be skipped.
    void init(FightData fightData);
    /// Writes `START` and lets the rounds follow.
    void start();
    /// Abandons the battle: no further action is written.
    void stop();

private:
    void nextStep();
    void beAttacked();
    void skip();
    void fightEnd(Camp failureCamp);
    EndData endData(Camp winner) const;
    void dispatchFightAction(FightActionType type, FightAction::Data data);
    void play(FightActionType type, FightAction::Data data, void (FightLogicCalcer::*next)());

    FightData fightData_;
    std::optional<BattleSimulation> simulation_;  ///< Absent before the battle and after it.
    Millis startTimeMS_ = 0;
    Timer stepTimer_;
};

}  // namespace morvask
