#include "screens/buildings/construction/building_site.h"

#include "game/city/building_diamond_calculation.h"
#include "game/player/player_instance.h"
#include "game/states/setting_states.h"
#include "rules/buildings/building_tables.h"
#include "rules/game_cfg.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/common/actions/building_command.h"
#include "screens/common/actions/checks.h"
#include "screens/common/popups/buildings_pops.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/routes/buildings_routes.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask {

using namespace BuildingDiamondCalculation;

BuildingInfo BuildingSite::info() const {
    const BuildingInfo* building = BuildingsInfoMgr::get().getBuilding(location);
    return building ? *building : BuildingInfo{.sid = sid, .location = location};
}

bool BuildingSite::isBuilt() const {
    return BuildingsInfoMgr::get().getBuilding(location) != nullptr;
}

bool BuildingSite::isAtTopLevel() const {
    return info().level >= GameCfg::BUILDING_MAX_LEVEL;
}

bool BuildingSite::isHeldByCentre() const {
    return location != fixedBldLocation::center && info().level >= PlayerInstance::get().getCenterBuildingLvl();
}

const BuildQueueItem* BuildingSite::order() const {
    return isBuilt() ? BuildingsInfoMgr::get().getItem(info().id) : nullptr;
}

std::string BuildingSite::name() const {
    return Language::get(buildingNameKey(sid, location));
}

double BuildingSite::duration() const {
    return BuildConstructActualTime(static_cast<double>(levelRowOf(info()).upgradeTime));
}

void BuildingSite::startNextLevel(Owner& asker, Callback<> finish) const {
    if (!checkBuildQueue({&asker, [site = *this, &asker, finish] { site.startNextLevel(asker, finish); }})) return;

    const std::int64_t price = JudgeResIsEnough(info());
    if (price == 0) {
        return isBuilt() ? BuildingCommand::UpGradeNoDiamond(info(), finish)
                         : BuildingCommand::constructBuildingNoDiamond(info(), finish);
    }
    const auto pay = [site = *this, price, finish] {
        site.isBuilt() ? BuildingCommand::UpGradeHasDiamond(site.info(), price, finish)
                       : BuildingCommand::constructBuildingHasDiamond(site.info(), price, finish);
    };
    // Unowned: a site is a value, and an answered question acts whatever became of the row that asked.
    MUIPop::MUIImmediate(Language::get(texts::buildings::kShortResourcesSpendMake, price), Callback<>::unowned(pay));
}

void BuildingSite::finishAtOnce() const {
    // Unowned: a site is a value, and an answered question acts whatever became of the row that asked.
    askPrice(SetPayState::CLOSE_TIME_BUILDIGN,
             Language::get(texts::buildings::kSpendFinishUpgrade, FreeTimeGetImmediateFinishDiamond(info())),
             Callback<>::unowned([site = *this] { BuildingCommand::ImmediateFinish(site.info()); }));
}

void BuildingSite::speedUp() const {
    if (!order()) return MUIPop::UpGradeSuccessNotClick();
    const auto pay = [site = *this] {
        site.order() ? BuildingCommand::SpeedUpGradeLogic(site.info()) : MUIPop::UpGradeSuccessNotClick();
    };
    // Unowned: a site is a value, and an answered question acts whatever became of the row that asked.
    askPrice(SetPayState::CLOSE_BUILD_SPEED,
             Language::get(texts::buildings::kSpendFinish, FreeTimeGetSpeedFinishDiamond(order()->remainingSec())),
             Callback<>::unowned(pay));
}

void BuildingSite::cancel() const {
    // Unowned: a site is a value, and an answered question acts whatever became of the row that asked.
    MUIPop::MUIImmediate(
        Language::get(texts::buildings::kCancelUpgrade) + Language::get(texts::buildings::kOnlyPartCostReturned),
        Callback<>::unowned([site = *this] { BuildingCommand::CancleUpGradeLogic(site.info()); }));
}

void BuildingSite::offerCentre() {
    const routes::Building centre{
        .location = fixedBldLocation::center, .sid = BuildingKind::CommandCentre, .replacesTop = true};
    // Unowned: it captures only the route.
    MUIPop::MUIImmediate(Language::get(texts::buildings::kNoBuildingPassCommand),
                         Callback<>::unowned([centre] { open(centre); }));
}

}  // namespace morvask
