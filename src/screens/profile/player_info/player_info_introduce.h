#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class Button;
class Sprite;

/// The commander's profile: name, head, levels, power, energy, command level, reputation and the honour panel. It
/// buys energy and opens the head picker, the command level-up and the reputation pop-up.
class PlayerInfoIntroduce : public Layout {
public:
    explicit PlayerInfoIntroduce(Size size) : Layout{size} {}

private:
    void init() override;
    void refreshAll();

    void updatePlayerHead();
    void updateLevel();
    void updateExp();
    void updateFighting();
    void updateEnergy();
    void updateDoninanceLvl();
    void updateUpgradeDominance();
    void updateReputationLvl();
    void updateReputationExp();

    void onEventDominanceAdd();
    void onEventDominanceInfo();
    void onEventReputationAdd();
    void buyEnergy();

    Handle<Layout> view_;
    Handle<Button> dominanceAdd_;
    Handle<Sprite> upgradeHint_;
};

}  // namespace morvask
