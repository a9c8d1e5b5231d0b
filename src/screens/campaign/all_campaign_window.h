#pragma once

#include "engine/widgets/list_view.h"
#include "screens/common/window_music.h"
#include "ui/windows/abstract_full_screen_window.h"

namespace morvask {

class CampaignItem;

/// The chapters that the player has reached, newest first, under the bar of chapter buffs.
class AllCampaignWindow : public AbstractFullScreenWindow {
public:
    AllCampaignWindow() : AbstractFullScreenWindow{"AllCampaignWindow"} {}

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void cleanUp() override;
    void onShownAgain() override;

    Handle<Node> addTopBorder();
    void fillBuffBar();
    void fadeInNextChapter();

    Handle<ListView> uiBuffBar_;
    Handle<ListView> uiChapterList_;
    std::vector<Handle<CampaignItem>> tiles_;
    ActionId filling_{};
    WindowMusic music_;
};

}  // namespace morvask
