/*
 * Supplies what the building windows share: the construction tab, a title that follows the
 * building's level, and an opening sound chosen by kind. The constructor subscribes to the
 * changes, and `showLevel` then reads the level afresh from the site. Derived windows build their
 * own tab list around `constructTab`.
 */
#include "screens/buildings/construction/abstract_building_window.h"

#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/construction/building_construct.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

const char* openingSoundOf(BuildingKind sid) {
    // There is no default label, so a compiler that checks enum switches can report a kind added
    // without a sound. `None`, and a value outside the enum, fall through to `SoundRes::NONE`.
    switch (sid) {
        case BuildingKind::CommandCentre: return SoundRes::OPEN_COMMAND_CENTER;
        case BuildingKind::Hangar: return SoundRes::OPEN_AIRCRAFT_FACTORY;
        case BuildingKind::ResearchCentre: return SoundRes::OPEN_TECH;
        case BuildingKind::ModifyFactory: return SoundRes::OPEN_REFIT_FACTORY;
        case BuildingKind::Warehouse: return SoundRes::OPEN_WAREHOUSE;
        case BuildingKind::Mint: return SoundRes::OPEN_MINT_FACTORY;
        case BuildingKind::SteelPlant: return SoundRes::OPEN_RES_STEEL_FACTORY;
        case BuildingKind::OilPlant: return SoundRes::OPEN_RES_OIL_FACTORY;
        case BuildingKind::AluminiumPlant: return SoundRes::OPEN_RES_ALUMINIUM_FACTORY;
        case BuildingKind::TitaniumPlant: return SoundRes::OPEN_RES_TITANIUM_FACTORY;
        case BuildingKind::None: break;
    }
    return SoundRes::NONE;
}

}  // namespace

AbstractBuildingWindow::AbstractBuildingWindow(std::string className, BuildingSite site)
    : TabbedWindow{std::move(className)}, site_{site} {
    // The notice is narrowed to this location, so level changes of other buildings do not touch
    // the title. `showLevel` is virtual, so a derived override runs even though the base method is
    // named here.
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl.of(site.location),
           &AbstractBuildingWindow::showLevel);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AbstractBuildingWindow::showLevel);
}

TabbedWindow::Tab AbstractBuildingWindow::constructTab() const {
    return {Language::get(texts::buildings::kBuild), pageOf<BuildingConstruct>(site_)};
}

void AbstractBuildingWindow::showLevel() {
    // The level is read at each call and not kept, which lets one method serve both events.
    setWindowTitle(site_.name(), site_.info().level);
}

void AbstractBuildingWindow::onEnter() {
    AudioManager::get().playEffect(openingSoundOf(site_.sid));
}

}  // namespace morvask
