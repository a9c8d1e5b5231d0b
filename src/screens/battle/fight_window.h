#pragma once

#include "game/battle/fight_player.h"
#include "screens/battle/weapons/attack_effect_list.h"
#include "screens/common/window_music.h"
#include "ui/windows/abstract_full_screen_window.h"

namespace morvask {

/// Shows one battle: the two camps' halves under the HUD. It plays what its simulation writes from the moment it enters
/// the scene, and abandons the battle when it leaves. The fight entries open it.
class FightWindow : public AbstractFullScreenWindow, public FightScene {
public:
    static constexpr const char* kClassName = "fightWindow";
    /// Raised on the window as it leaves the scene, whether or not its battle has been played to the end.
    static constexpr Event<> EVENT_LEFT{"event_fight_window_left"};

    FightWindow();

    /// What every battle needs loaded, its result panels included. The weapons have lists of their own.
    static ResList preResList();
    /// What of that list the battle's first frames do not show: the aircraft's deaths and the victory panel. It may
    /// load once the battle is on show; its animations are made at once when they are asked for before.
    static ResList laterResList();

    FightLogicCalcer& simulation() { return player_.simulation(); }

    void initFightData(const BattleRecord& record) override;
    void start() override;
    void setRound(int round) override;
    void attack(const AttackRecord& attack) override;
    void beAttack(const AttackRecord& attack) override;

private:
    void onEnter() override;
    void onExit() override;

    FightStage stage_;
    AttackEffectList weapons_;
    FightPlayer player_{*this};
    WindowMusic music_;
    bool hasShot_ = false;
};

}  // namespace morvask
