/*
 * Steps a battle simulation on a timer and writes each step to Adapter_local with its time. `init`
 * has to come before `start`; after that `nextStep` and `beAttacked` schedule each other until the
 * simulation ends or a skip cuts it short. Both ways lead to `fightEnd`, which writes the one
 * closing action.
 */
#include "game/battle/fight_logic_calcer.h"

#include "game/battle/adapter_local.h"
#include "game/player/user_info.h"

namespace morvask {

void FightLogicCalcer::init(FightData fightData) {
    fightData_ = std::move(fightData);
    simulation_.emplace(fightData_.fightInitData);
    startTimeMS_ = TimeUtils::getSyncMillis();
    dispatchFightAction(FightActionType::INIT, fightData_.fightInitData);
    // Set only after `INIT` is written, so the end that a skip writes can't come before it.
    Adapter_local::get().addChannel({this, &FightLogicCalcer::skip});
}

void FightLogicCalcer::start() {
    // Does nothing before `init` or after `stop`, when there is no simulation.
    if (simulation_) play(FightActionType::START, std::monostate{}, &FightLogicCalcer::nextStep);
}

void FightLogicCalcer::stop() {
    stepTimer_.stop();
    simulation_.reset();
    Adapter_local::get().rmChannel(*this);
}

void FightLogicCalcer::nextStep() {
    switch (simulation_->advance()) {
        case BattleSimulation::Step::NextRound:
            return play(FightActionType::NEXT_ROUND, simulation_->curRound(), &FightLogicCalcer::nextStep);
        case BattleSimulation::Step::Attack:
            // One attack makes two actions with the same record: the shot, then the hit 800 ms
            // later. The next step follows 1200 ms after the hit.
            return play(FightActionType::AIRCRAFT_ATTACK, simulation_->lastAttack(), &FightLogicCalcer::beAttacked);
        case BattleSimulation::Step::End: return fightEnd(*simulation_->failureCamp());
    }
}

void FightLogicCalcer::beAttacked() {
    play(FightActionType::AIRCRAFT_BE_ATTACKED, simulation_->lastAttack(), &FightLogicCalcer::nextStep);
}

void FightLogicCalcer::skip() {
    // Names the camp opposite the server's winner as the loser, so the check in `fightEnd` passes
    // and a skip ends with the server's result.
    fightEnd(opposite(Camp{fightData_.fightInitData.winner}));
}

void FightLogicCalcer::fightEnd(Camp failureCamp) {
    // Comes before the closing action, so that no timed step and no second skip can follow it.
    stop();
    if (Camp{fightData_.fightInitData.winner} == failureCamp) {
        dispatchFightAction(FightActionType::FIGHT_ERR, FightError{"result is incorrect"});
    } else {
        dispatchFightAction(FightActionType::FIGHT_END, endData(opposite(failureCamp)));
    }
}

EndData FightLogicCalcer::endData(Camp winner) const {
    const BattleRecord& record = fightData_.fightInitData;
    const PlayerId winnerId = (winner == Camp::CAMP1 ? record.camp1 : record.camp2).id;
    // A battle without end data, such as a replayed record, counts as won only if the winning camp
    // is the user's own. It brings no stars and an empty award.
    EndData end = fightData_.endData.value_or(EndData{.isWinner = winnerId == UserInfo::get().id});
    end.camps = {record.camp1, record.camp2};
    return end;
}

void FightLogicCalcer::dispatchFightAction(FightActionType type, FightAction::Data data) {
    Adapter_local::get().write({type, std::move(data), TimeUtils::getSyncMillis() - startTimeMS_});
}

void FightLogicCalcer::play(FightActionType type, FightAction::Data data, void (FightLogicCalcer::*next)()) {
    // The timer is set before the action is written, as a listener may stop the battle during the
    // write. In the other order, the timer would be set again after `stop` and `nextStep` would
    // run without a simulation.
    stepTimer_.timeOut({this, next}, static_cast<double>(keepTimeMS(type)) / 1000);
    dispatchFightAction(type, std::move(data));
}

}  // namespace morvask
