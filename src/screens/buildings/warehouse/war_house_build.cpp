/*
 * Lists the buildings in a scrolling page above the queue panel and lets the player start, cancel,
 * speed up or finish an order from its row. locationsInOrder decides the order and addRow makes
 * one row per location. A row refreshes itself for time, resources and activities, but the start
 * or end of an order changes the sorting, so the page then throws away its rows and builds them
 * anew. Of the rows, only the levels in shownLevels_ outlast a rebuild.
 */
#include "screens/buildings/warehouse/war_house_build.h"

#include "game/city/building_diamond_calculation.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "rules/buildings/building_tables.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/construction/building_site.h"
#include "screens/buildings/parts/effects.h"
#include "screens/buildings/parts/order_row.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/buildings/warehouse/war_house_build_bottom.h"
#include "screens/common/actions/building_command.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

using namespace BuildingDiamondCalculation;

/// One building. The page replaces it whenever an order starts or ends.
class WarHouseBuildItem : public OrderRow {
public:
    // The page is held by reference, so it must outlive the row; it does as the owner of the list
    // that the row stands in.
    WarHouseBuildItem(BuildingSite site, Owner& page) : site_{site}, page_{page} {}

private:
    void init() override {
        setName(fmt::format("building{}", site_.location));
        iconLoadTexture(IconManager::pathOf(Build_temp.at(site_.sid).icon));
        listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME_2.of(site_.location),
               &WarHouseBuildItem::refresh);
        // The start button's grey depends on the stock, so a change of resources has to redraw the
        // row.
        listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &WarHouseBuildItem::refresh);
        DurationLabel::followActivity(this, &WarHouseBuildItem::refresh);
        refresh();
    }

    void refresh() {
        const BuildingInfo building = site_.info();
        setTitle(Language::get(texts::buildings::kLv, site_.name(), building.level));
        // A running order is shown before the top level is considered, and the row data for the
        // next step is not read while one runs.
        if (const BuildQueueItem* order = site_.order()) return showOrder(order->remainingSec(), site_.duration());
        // Has to return before the upgrade time is read below, as a building at its top level has
        // no next step to show.
        if (site_.isAtTopLevel()) {
            showNotice(Language::get(texts::buildings::kMaxLevel));
            return hideButtons();
        }
        const auto seconds = static_cast<double>(levelRowOf(building).upgradeTime);
        showDuration("uc172", site_.duration(), BuildConstructActualTimeNoActivity(seconds));
        // Grey is a hint here and the button is not disabled: for a building held by the centre,
        // start still offers the centre.
        startButton().setIsGray(site_.isHeldByCentre() || JudgeResIsEnough(building) > 0);
    }

    void showInformation() override {
        const auto table = make<ResView>(Requirement::ofNextLevel(site_.info()));
        table->needListBack->setVisible(false);
        MUIPop::sheet(table);
    }

    // The page asks, because freeing a queue replaces this row.
    void start() override { site_.isHeldByCentre() ? BuildingSite::offerCentre() : site_.startNextLevel(page_); }
    void cancel() override { site_.cancel(); }
    void speedUp() override { site_.speedUp(); }
    void finishFree() override { BuildingCommand::SpeedUpGradeFreeLogic(site_.info()); }

    BuildingSite site_;
    Owner& page_;
};

// Sorts by a pair in which false comes before true. A building of level 9 with an order gives
// {false, 9} and so precedes idle ones of level 1, {true, 1}, and level 3, {true, 3}. Equal pairs
// keep the order in which getBuildingInfos lists them.
std::vector<int> locationsInOrder() {
    const BuildingsInfoMgr& buildings = BuildingsInfoMgr::get();
    std::vector<int> locations;
    for (const auto& [location, building] : buildings.getBuildingInfos()) locations.push_back(location);
    std::ranges::stable_sort(locations, {}, [&](int location) {
        const BuildingInfo& building = *buildings.getBuilding(location);
        return std::pair{buildings.getItem(building.id) == nullptr, building.level};
    });
    return locations;
}

}  // namespace

void WarHouseBuild::init() {
    // The panel is made before the list, whose lower margin is worked out from the panel's height.
    const auto bottom = add<WarHouseBuildBottom>();
    REL::toParent(H::Center, V::Bottom, bottom, 0, kRowMargin);
    listView_ = addPageList(*this, kRowMargin + bottom->getHeight() + kRowGap);
    // Some forty buildings: those out of sight come at once, so that the page opens quickly.
    fillStaggeredInSight(*listView_, locationsInOrder(), [this](int location) { return addRow(location); });

    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP, &WarHouseBuild::requestRebuild);
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE, &WarHouseBuild::requestRebuild);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl, &WarHouseBuild::requestRebuild);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &WarHouseBuild::RefreshListView);
}

Handle<Node> WarHouseBuild::addRow(int location) {
    const BuildingInfo& building = BuildingsInfoMgr::get().getBuildingInfos().at(location);
    const auto row = listView_->add<WarHouseBuildItem>(BuildingSite{location, building.sid}, *this);
    // A location seen for the first time is stored with its present level, so it plays no effect.
    // Later a stored 4 against a level of 5 plays it once, as the exchange stores 5. A fall is
    // stored without an effect.
    int& shownLevel = shownLevels_.try_emplace(location, building.level).first->second;
    if (std::exchange(shownLevel, building.level) < building.level) playLevelUp(*row->leftHead);
    return row;
}

// Requests that arrive while one is pending are dropped, so a burst of events costs a single
// rebuild.
void WarHouseBuild::requestRebuild() {
    // The end of an order raises two events, and only the second finds the queue without it.
    if (!isActionRunning(pendingRebuild_)) pendingRebuild_ = timeout({this, &WarHouseBuild::RefreshListView}, 0);
}

void WarHouseBuild::RefreshListView() {
    // shownLevels_ is left alone here: cleared with the rows, it could not tell addRow which
    // levels have risen.
    clearList(*listView_);
    for (const int location : locationsInOrder()) addRow(location);
}

}  // namespace morvask
