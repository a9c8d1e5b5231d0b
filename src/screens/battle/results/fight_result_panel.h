#pragma once

#include "engine/nodes/sprite.h"
#include "engine/widgets/layout.h"
#include "game/award/held_award.h"
#include "game/battle/fight_data.h"

namespace morvask {

/// Where the player wants to go from a result panel.
enum class FightChoice {
    toReplay,
    toParts,
    toUpgradeScence,
    toProduceAircraft,
    toUpgradeCommand,
    toUpgradeSkill,
    toFixAircraft
};

/// What a result panel shows.
struct FightResult {
    FightType fightType;
    std::optional<FightType> originalFightType;
    EndData endData;
    /// What the panel grants as it is made: nothing in a replay, nor after a login that came during the battle.
    HeldAward award;
};

/// The header that victory and defeat share: emblem, adviser, the size of both fleets, replay and close. A panel is the
/// content of a pop-up, which its controls close.
///
/// Making a panel grants the battle's award, unless the models have it already. A lost arena fight has one too.
class FightResultPanel : public Layout {
protected:
    /// The back does not stretch above this depth.
    static constexpr double kHeaderHeight = 272;

    /// `onChosen` hears a choice at the tap, before the pop-up has closed.
    FightResultPanel(FightResult result, Callback<FightChoice> onChosen);

    const FightResult& result() const { return result_; }

    /// Gives the panel its height, at least that of its picture, and builds the header.
    void frame(double height);
    /// For a strip that holds no stars.
    void captionStrip(const char* textKey);
    void choose(FightChoice choice);
    virtual void close();

    Handle<Sprite> uiEmblem_;
    Handle<Sprite> uiStrip_;

private:
    void onEnter() override;
    void addAdviser();
    void addReplayButton();
    void addCounts();
    Vec2 fromTopLeft(Vec2 place) const { return {place.x, getHeight() - place.y}; }

    FightResult result_;
    Callback<FightChoice> onChosen_;
};

}  // namespace morvask
