#pragma once

#include <array>

#include "engine/widgets/layout.h"
#include "rules/game_cfg.h"

namespace morvask {

class Button;
class ScrollView;
class Sprite;
class XMLLabel;

/// One of the commander's skills: its level, its effect, and the level-up for chips or, when they are short, for
/// diamonds.
class PlayerInfoSkillItem : public Layout {
public:
    explicit PlayerInfoSkillItem(int skillId) : skillId_{skillId} {}

    /// Every button, label and image of the row, which fade in together.
    std::vector<Handle<Node>> getEffRender() const;

private:
    void init() override;
    void updateSkillLevelAndDes();
    void updateCondition();
    void onEventInfoClick();
    void onEventLevelUpClick();
    void levelUp(bool useDiamonds);

    int skillId_;
    Handle<Layout> view_;
    Handle<Button> add_;
    Handle<Sprite> hint_;
};

/// The commander's twelve skills, their reset and the way to the shop that sells chips.
class PlayerInfoSkill : public Layout {
public:
    explicit PlayerInfoSkill(Size size) : Layout{size} {}

private:
    void init() override;
    void delayAddItem();
    /// Whether some of the holder shows within the list's view.
    bool isInSight(const Node& holder) const;
    void updateMedalDes();
    void onEventResetClick();
    void onEventBuyClick();

    Handle<ScrollView> scroll_;
    std::array<Handle<Layout>, GameCfg::MAX_SKILL_NUM> holders_;
    int added_ = 0;
    Handle<XMLLabel> medalDes_;
};

}  // namespace morvask
