#pragma once

#include "engine/nodes/bitmap_label.h"
#include "game/battle/fight_data.h"
#include "rules/battle/camp.h"
#include "ui/buttons/button.h"

namespace morvask {

struct PropRow;

/// What lies over the two halves: the opponents with their item buffs, the round, the separator, the skip button, and
/// the words that rise from a target.
class FightMenuLayer : public Layout {
public:
    /// Every battle but the scripted first one can be skipped.
    void setFightType(FightType fightType);
    /// The name is plain text.
    void setPlayerInfo(Camp camp, const std::string& name, int level);
    void createPropBuffList(std::uint32_t playerBuffCode, Camp camp);
    void setRound(int round);

    /// Both take a point on the screen.
    void playMinHPWordEff(std::int64_t damage, Vec2 point, bool isCrit);
    void playMissEff(Vec2 point);

private:
    void init() override;
    void addSeparator();
    void addSkipButton();
    void addBuffIcon(const PropRow& item, Camp camp, int place);
    Handle<BitmapLabel> takeBloodWord();
    void playEff(Node& word, Vec2 point, bool isCrit, Callback<> onComplete);

    Handle<Button> uiSkipFightButton_;
    Handle<XMLLabel> uiRound_;
    std::vector<Handle<BitmapLabel>> bloodWordPool_;
};

}  // namespace morvask
