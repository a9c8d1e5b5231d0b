/*
 * Queues the actions of one battle and plays them on the scene by a clock of its own. `push` runs
 * inside the simulation's write and only stores; `checkAndPop` runs from the timer and executes
 * what is due. Listening begins in the constructor, so a simulation started before the scene is on
 * screen loses no action. Playback closes with `EVENT_FIGHT_SCENE_QUIT`, which carries the end
 * data, or nothing once the player has closed the error alert.
 */
#include "game/battle/fight_player.h"

#include "base/log.h"
#include "game/battle/adapter_local.h"
#include "game/battle/battle_texts.h"
#include "game/feedback.h"
#include "services/language.h"

namespace morvask {
namespace {

void quitScene(const std::optional<EndData>& endData) {
    CommonBroadcast::get().dispatchEvent(EVENT_FIGHT_SCENE_QUIT, endData);
}

void showFightError() {
    // Unowned: it captures nothing.
    Feedback::get().alert({.text = Language::get(texts::battle::kBattleCantShownResult),
                           .onClosed = Callback<bool>::unowned([] { quitScene(std::nullopt); }),
                           .textSize = 30});
}

}  // namespace

FightPlayer::FightPlayer(FightScene& fightScene) : fightScene_{fightScene} {
    Adapter_local::get().addEventListener(Adapter_local::EVENT_TYPE_FIGHT_EVENT, this, &FightPlayer::push);
}

void FightPlayer::startPlay() {
    // Also turns away a call after `stopPlay`, so a stopped player stays stopped.
    if (state_ != State::Waiting) return;
    state_ = State::Playing;
    startTimeMS_ = TimeUtils::getSyncMillis();
    checkTimer_.interval({this, &FightPlayer::checkAndPop}, 0);
    // Plays what is already due without waiting for the timer's first turn.
    checkAndPop();
}

void FightPlayer::stopPlay() {
    state_ = State::Stopped;
    checkTimer_.stop();
    // An action may stop playback while `checkAndPop` is still looping; the empty queue then ends
    // that loop.
    actionQueue_.clear();
    simulation_.stop();
    Adapter_local::get().removeEventListenersOf(this);
}

void FightPlayer::push(const FightAction& action) {
    actionQueue_.push_back(action);
    // Whatever follows the end belongs to another battle, such as the replay of this one.
    if (action.type == FightActionType::FIGHT_END || action.type == FightActionType::FIGHT_ERR) {
        Adapter_local::get().removeEventListenersOf(this);
    }
}

void FightPlayer::checkAndPop() {
    // Actions are stamped from the simulation's `init`, but this clock runs from `startPlay`. If
    // the scene enters 500 ms after `init`, an action stamped 1400 plays 1900 ms after `init`, and
    // the gaps between actions stay as they were written.
    const Millis now = TimeUtils::getSyncMillis() - startTimeMS_;
    const Handle<FightPlayer> self{this};
    // `self` is tested first on each turn, because an action such as the end may close the scene
    // that owns this player, and the queue mustn't be touched after that.
    while (self && !actionQueue_.empty() && actionQueue_.front().time <= now) {
        // Taken out of the queue before it runs, so that a failing action isn't run again and a
        // cleared queue doesn't destroy the one in hand.
        const FightAction action = std::move(actionQueue_.front());
        actionQueue_.pop_front();
        guarded("execFightActionErr", [&] { execAction(action); });
    }
}

void FightPlayer::execAction(const FightAction& action) {
    // Each case reads the alternative that the simulation writes for that type. If the two stop
    // matching, `std::get` throws `std::bad_variant_access`, so a change to one needs the same
    // change to the other.
    switch (action.type) {
        case FightActionType::INIT: return fightScene_.initFightData(std::get<BattleRecord>(action.data));
        case FightActionType::START: return fightScene_.start();
        case FightActionType::NEXT_ROUND: return fightScene_.setRound(std::get<int>(action.data));
        case FightActionType::AIRCRAFT_ATTACK: return fightScene_.attack(std::get<AttackRecord>(action.data));
        case FightActionType::AIRCRAFT_BE_ATTACKED: return fightScene_.beAttack(std::get<AttackRecord>(action.data));
        case FightActionType::FIGHT_END: return quitScene(std::get<EndData>(action.data));
        case FightActionType::FIGHT_ERR: return showFightError();
    }
}

}  // namespace morvask
