/*
 * Builds a row for one kind of plant and the panel that unfolds beneath it. The header shows the
 * time and yield of the first level, while the panel lists the costs and starts construction on
 * the site. The onBuilt callback passes from the window through the row to the panel, which hands
 * it to startNextLevel. Along the way the code reports to the guide, which can point at the fold
 * and build buttons.
 */
#include "screens/buildings/plants/resource_open_list.h"

#include "game/city/resource_manager.h"
#include "rules/buildings/building_tables.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/common/guide/buildings_guide.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr int kGuidedRows = 3;
constexpr double kRoomForButton = 96;
constexpr double kButtonRowHeight = 96;
constexpr Vec2 kOpenButtonInset{15, 12};

/// What a plant's construction costs, and the button that starts it.
class ResourceOpen : public Layout {
public:
    ResourceOpen(BuildingSite site, Callback<> onBuilt) : site_{site}, onBuilt_{std::move(onBuilt)} {}

private:
    void init() override {
        // One row more than there are costs: three costs give four row heights, plus 96 for the
        // button.
        const double tableHeight = ResView::kRowHeight * static_cast<double>(costs().size() + 1);
        setContentSize({kRowWidth, tableHeight + kButtonRowHeight});
        const auto resView = addRequirements(*this, costs(), 0);
        listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH,
               [this, resView] { resView->refresh(costs()); });

        const auto button =
            add<Button>(Language::get(texts::buildings::kBuildNew), ButtonType::BigYellow, "levelUpIcon.png");
        button->setName("construct");
        button->onClick(this, &ResourceOpen::construct);
        REL::toParent(H::Right, V::Bottom, button, kOpenButtonInset.x, kOpenButtonInset.y);
        guide::offer(guide::TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON, button);
    }

    // Row 0 holds the cost of going from nothing to level 1.
    std::vector<Requirement> costs() const { return Requirement::resources(getBuildingResTable(site_.sid).at(0).need); }

    void construct() {
        guide::tapped(guide::TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
        // Another row's reply may have filled the plot; this must not become that plant's upgrade.
        if (!site_.isBuilt()) site_.startNextLevel(*this, onBuilt_);
    }

    BuildingSite site_;
    Callback<> onBuilt_;
};

}  // namespace

void ResourceOpenList::init() {
    setName(fmt::format("plant{}", index_ + 1));
    // Counts the player's buildings of this kind at all locations, for the title.
    const auto owned = std::ranges::count(BuildingsInfoMgr::get().getBuildingInfos(), site_.sid,
                                          [](const auto& entry) { return entry.second.sid; });
    header_ =
        add<BuildingHeader>(site_.sid, Language::get(texts::buildings::kBuilt, site_.name(), owned), kRoomForButton);
    header_->describe(1);
    showDuration();
    DurationLabel::followActivity(this, &ResourceOpenList::showDuration);
    // Creates the fold button, so it must precede the getFoldButton call below.
    setFace(*header_);
    if (index_ < kGuidedRows)
        guide::offer(guide::after(guide::TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON, index_), getFoldButton());
}

// FoldingRow adds the returned panel to the leaf and sizes the leaf only after this ends. The jump
// to the bottom is therefore put off with an interval of 0, when the list has its new height.
NodePtr ResourceOpenList::makePanel() {
    const auto panel = make<ResourceOpen>(site_, onBuilt_);
    guide::report(guide::EVT_RES_BUILD_ITEM_EXPLAND);
    // The guide has locked the list, and the last row's button would lie below its edge.
    if (guide::isRunning() && index_ == kGuidedRows - 1) interval({this, [this] { list_->jumpToBottom(); }}, 0);
    return panel;
}

// Only the button tells the guide; a tap on the row itself goes straight to toggle.
void ResourceOpenList::onButtonTapped() {
    guide::tapped(getFoldButton());
    toggle();
}

}  // namespace morvask
