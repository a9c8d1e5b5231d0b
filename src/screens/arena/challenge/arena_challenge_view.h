#pragma once

#include "engine/widgets/layout.h"
#include "protocol/arena/arena_records.h"
#include "ui/text/xml_label.h"

namespace morvask {

class Button;
class ListView;

/// A line between two opponents.
class ItemSep : public Layout {
public:
    static constexpr Size kSize{600, 2};
    ItemSep() : Layout{kSize} {}

private:
    void init() override;
};

/// One opponent: rank, name and level, and for another player the challenge and card buttons.
class ArenaChallengeItem : public Layout {
public:
    static constexpr Size kSize{600, 82};
    explicit ArenaChallengeItem(protocol::ArenaRankEntry data) : Layout{kSize}, data_{std::move(data)} {}

    const protocol::ArenaRankEntry& getData() const { return data_; }

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void createButtons();
    void updateButtonStates();
    void challenge();

    protocol::ArenaRankEntry data_;
    Handle<Button> uiChallenge_;
};

/// The arena window's challenge tab: the challenges left and their cool-down, the points and their shop, the fight
/// records, yesterday's rank with its reward, and the opponents that the server chose.
class ArenaChallengeView : public Layout {
public:
    explicit ArenaChallengeView(Size size) : Layout{size} {}

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void initBottom();
    void initList();

    static bool isAbleBuyChallengePoint();
    static bool isAwardDue();
    void updateChallengePoint();
    void updateGetAwardInfo();
    void updateBaseInfo();
    void updateChallengeList();
    void getAward();

    Handle<XMLLabel> uiChallengePoint_;
    Handle<Button> uiAdd_;
    Handle<XMLLabel> uiPoints_;
    Handle<XMLLabel> uiYesterday_;
    Handle<Button> uiClaim_;
    Handle<Node> uiClaimMark_;
    Handle<ListView> uiList_;
};

}  // namespace morvask
