/*
 * Declares a page that keeps its site, the state it last drew and handles to the nodes it updates.
 * The handles stay empty until `init` fills them, so the drawing methods and click handlers rely
 * on it having run.
 */
#pragma once

#include "engine/nodes/progress_timer.h"
#include "screens/buildings/construction/building_site.h"
#include "screens/buildings/parts/building_header.h"
#include "screens/common/popups/res_view.h"
#include "screens/common/price_tag.h"
#include "ui/buttons/button.h"

namespace morvask {

/// The page on which a building is constructed and upgraded, and on which its order is sped up or cancelled.
class BuildingConstruct : public Layout {
public:
    BuildingConstruct(Size size, BuildingSite site) : Layout{size}, site_{site} {}

private:
    // `Idle` has no order; `Paid` and `Free` have one, split by whether the time left fits the VIP
    // free time. Only `showIdle` and `showOrder` change the mode.
    enum class Mode { Idle, Paid, Free };

    void init() override;
    void onEnter() override;
    void addProgressBar();
    void addButtons();
    void followModels();

    void refresh();
    void showIdle();
    void showOrder();
    void showNextLevel();
    void levelUpdate();
    void resetUpdate();

    void onUpgradeButton();
    void onImmediateButton();
    void finishFree();

    BuildingSite site_;
    Mode mode_ = Mode::Idle;
    // The level at the last `showIdle`, which may lag behind the site's current one.
    int shownLevel_ = 0;
    Handle<BuildingHeader> header_;
    Handle<ResView> resView_;
    Handle<Node> progress_;
    Handle<ProgressTimer> bar_;
    Handle<XMLLabel> remaining_;
    Handle<Button> upgradeButton_;
    Handle<Button> immediateButton_;
    Handle<PriceTag> immediatePrice_;
};

}  // namespace morvask
