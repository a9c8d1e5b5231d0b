#pragma once

#include "engine/nodes/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "rules/campaign/campaign_tables.h"

namespace morvask {

/// One battle of a chapter: the enemy, the stars won, and a lock or the sight that marks the next battle to fight.
/// A tap on an open one leads to the squad board.
class BattleItem : public Layout {
public:
    static constexpr Size kSize{152, 152};

    explicit BattleItem(const BattleRow& battle) : Layout{kSize}, battle_{battle} {}

    /// Shows the present progress. The stars that the battle just fought has added rise one by one.
    void refresh();
    /// A battle opens when the one before it, which may be in the previous chapter, is finished.
    bool getIsLock() const;

private:
    void init() override;
    void showStars(int stars);
    void raiseStars(int shown, int total);
    void onTap();

    const BattleRow& battle_;
    Handle<ImageView> uiBottom_;
    Handle<Node> uiAircraft_;
    std::array<Handle<Sprite>, kMaxBattleStars> uiStars_;
    Handle<Sprite> uiSight_;
    Handle<Sprite> uiLock_;
};

}  // namespace morvask
