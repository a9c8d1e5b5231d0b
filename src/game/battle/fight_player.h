#pragma once

#include <deque>

#include "base/event.h"
#include "base/scheduler.h"
#include "game/battle/fight_logic_calcer.h"

namespace morvask {

/// Raised on CommonBroadcast when a battle has been played to its end; with nothing when it ended in an error.
inline constexpr Event<const std::optional<EndData>&> EVENT_FIGHT_SCENE_QUIT{"event_fight_scene_quit"};

/// What shows a battle: the battle window.
class FightScene {
public:
    virtual void initFightData(const BattleRecord& record) = 0;
    virtual void start() = 0;
    virtual void setRound(int round) = 0;
    /// The weapons fire.
    virtual void attack(const AttackRecord& attack) = 0;
    /// The same attack lands.
    virtual void beAttack(const AttackRecord& attack) = 0;

protected:
    ~FightScene() = default;
};

/// Queues the actions of one battle and hands each to the scene when its time has come. The scene owns it:
///
///     player.simulation().init(fightData);
///     player.simulation().start();
///
/// and calls `startPlay` when it enters the screen and `stopPlay` when it leaves.
class FightPlayer : public Owner {
public:
    explicit FightPlayer(FightScene& fightScene);

    FightLogicCalcer& simulation() { return simulation_; }

    /// Starts the playback's clock. Only the first call counts.
    void startPlay();
    /// Ends playback and simulation for good.
    void stopPlay();

private:
    enum class State { Waiting, Playing, Stopped };

    void push(const FightAction& action);
    void checkAndPop();
    void execAction(const FightAction& action);

    FightScene& fightScene_;
    FightLogicCalcer simulation_;
    std::deque<FightAction> actionQueue_;
    State state_ = State::Waiting;
    Millis startTimeMS_ = 0;
    Timer checkTimer_;
};

}  // namespace morvask
