/*
 * Declares the window of a single chapter, which creates its widgets once in init and afterwards
 * only rewrites their contents through the handles kept here.
 */
#pragma once

#include "rules/campaign/campaign_tables.h"
#include "screens/common/abstract_window.h"
#include "screens/common/window_music.h"

namespace morvask {

class BattleItem;
class CampaignStarAwardItem;

/// One chapter: its battles with their stars, the player's energy, and the three star boxes.
class CampaignInfoWindow : public AbstractWindow {
public:
    explicit CampaignInfoWindow(const CampaignRow& chapter)
        : AbstractWindow{"CampaignInfoWindow", 1}, chapter_{chapter} {}

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void onShownAgain() override { refresh(); }

    void addNamePlate();
    void addBattleGrid();
    void addBottomArea();
    void refresh();
    void refreshEnergy();

    // Refers to the caller's row, which must outlive the window.
    const CampaignRow& chapter_;
    Handle<XMLLabel> uiStarTotal_;
    Handle<XMLLabel> uiEnergy_;
    // In the order of the chapter's battles, so that an index here is also a place there.
    std::vector<Handle<BattleItem>> battles_;
    std::vector<Handle<CampaignStarAwardItem>> starBoxes_;
    WindowMusic music_;
};

}  // namespace morvask
