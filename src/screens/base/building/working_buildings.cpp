/*
 * Shows on hangars, the modify factory and the research centre what they are working on. Listeners
 * set up in decorate rerun one update method, which picks an order or research from the game's
 * queues and passes its icon to showWorkIcon. The icon name stored there doubles as the working
 * state: isWorking reads it, and the production effect or the spinning core follows from it. The
 * icon therefore has to be updated before the effects.
 */
#include "screens/base/building/working_buildings.h"

#include "engine/nodes/animate.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/player/user_info_mgr.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/research/research_table.h"
#include "ui/effect_sprites.h"
#include "ui/res/icon_manager.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr Vec2 kPlaneOutline[] = {{28, 64}, {104, 10}, {104, -31}, {43, -58}, {-54, -10}, {-64, 20}};
constexpr BuildingLook kPlaneLook{.nameKey = "uy142",
                                  .namePlace{136, 136},
                                  .stateIconPosition{136, 80},
                                  .barPlace = Vec2{136, 10},
                                  .touchHitArea = kPlaneOutline};

constexpr Vec2 kMakeOutline[] = {{24, 68}, {108, -35}, {51, -64}, {-60, -20}, {-60, 26}};
constexpr BuildingLook kMakeLook{.nameKey = "uy120",
                                 .namePlace{120, 146},
                                 .stateIconPosition{120, 90},
                                 .barPlace = Vec2{120, 10},
                                 .touchHitArea = kMakeOutline};
/// From the picture's centre.
constexpr Vec2 kMakeLightOffset{-3, 33};

constexpr Vec2 kStudyOutline[] = {{73, 106}, {92, -51}, {-65, -64}, {-54, 124}};
// The name stands over the right of the roof: over its middle it would run off the screen's left edge where the base
// comes to rest.
constexpr BuildingLook kStudyLook{.nameKey = "uy117",
                                  .namePlace{200, 190},
                                  .stateIconPosition{144, 150},
                                  .barPlace = Vec2{144, 40},
                                  .touchHitArea = kStudyOutline};
constexpr Vec2 kCorePlace{130.5, 149.5};
// About 1.37, which enlarges the core's frame by the inverse of 0.73.
constexpr double kCoreScale = 1 / 0.73;

}  // namespace

void WorkingBuilding::showWorkIcon(const std::string& icon) {
    // The exchange stores the new name and yields the old one for the comparison. An unchanged
    // icon thus keeps its node through frequent events, and an empty name on a building that shows
    // nothing ends here as well.
    if (icon == std::exchange(icon_, icon)) return;
    release(uiWorkIcon_);
    if (icon.empty()) return;
    uiWorkIcon_ = addChild(make<Node>(), kStateOrder);
    uiWorkIcon_->setPosition(look().stateIconPosition);
    // Added before the icon, so that the backing lies under it.
    uiWorkIcon_->add<Sprite>("homePlaneProduceBack.png");
    uiWorkIcon_->add<Sprite>(IconManager::pathOf(icon))->setScale(IconManager::halfScale);
}

void AircraftBuilding::decorate() {
    const auto update = &AircraftBuilding::updateMakeState;
    auto& queue = AircraftProduceQueueMgr::get();
    listen(queue, AircraftProduceQueueMgr::EVT_TYPE_AIRCRAFTFACTORY_REFRESH, update);
    listen(queue, AircraftProduceQueueMgr::EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH, update);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, update);
    // Orders may already be in the queue when the building is made, so the state is read once
    // without waiting for an event.
    updateMakeState();
}

void AircraftBuilding::playLevelUpingEff() {
    uiLevelupEff_ = place(flashing(lights_.levelUpFrame), lights_.levelUpPlace, Blend::Additive);
}

void AircraftBuilding::updateMakeState() {
    std::optional<int> lowestSid;
    for (const auto& [id, order] : AircraftProduceQueueMgr::get().getQueueItems()) {
        // The queue holds orders by building, so those of other locations are passed over.
        if (BuildingsInfoMgr::get().getLocation(order.bid) != getLocation()) continue;
        // The first match is compared with itself, later ones with the lowest so far: kinds 7, 3
        // and 5 give 7, then 3, then 3.
        lowestSid = std::min(order.unitType, lowestSid.value_or(order.unitType));
    }
    showWorkIcon(lowestSid ? Aircraft_temp.at(*lowestSid).icon : "");
    // Must follow showWorkIcon, since isWorking looks at the icon just stored. An effect that
    // already runs is left alone, so that a queue event does not restart it.
    if (!isWorking()) return release(uiProdunctingEff_);
    if (uiProdunctingEff_) return;
    uiProdunctingEff_ =
        place(Effects::getEffWithOutRandom("planeProduceEff"), lights_.productionPlace, Blend::Additive);
}

BuildingPlane::BuildingPlane(int location, const Handle<Node>& image)
    : AircraftBuilding{location,
                       image,
                       kPlaneLook,
                       {.levelUpFrame = "storeEff_00000.png", .levelUpPlace{97, 76.5}, .productionPlace{203, 35}}} {}

// The light's place is worked out from the picture's size, so the picture must have its size by
// now: one of 200 by 100 would put the light at (97, 83).
BuildingMake::BuildingMake(int location, const Handle<Node>& image)
    : AircraftBuilding{location,
                       image,
                       kMakeLook,
                       {.levelUpFrame = "planeFreetimeEff_00000.png",
                        .levelUpPlace = image->getContentSize().centre() + kMakeLightOffset,
                        .productionPlace{190.5, 36}}} {}

BuildingStudy::BuildingStudy(int location, Handle<Node> image)
    : WorkingBuilding{location, std::move(image), kStudyLook} {}

void BuildingStudy::decorate() {
    // Made before the first update below, because updateCore uses the handle without testing it.
    uiCore_ = place(make<Sprite>("studyFreeTimeEff_00001.png"), kCorePlace);
    uiCore_->setScale(kCoreScale);

    const auto update = &BuildingStudy::updateStudyState;
    auto& research = TechnologiesInfoMgr::get();
    listen(research, TechnologiesInfoMgr::EVT_TYPE_START_STUDY, update);
    listen(research, TechnologiesInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME, update);
    listen(research, TechnologiesInfoMgr::EVT_TYPE_STUDY_COMPLETE, update);
    listen(research, TechnologiesInfoMgr::EVT_TYPE_CANCEL_STUDY, update);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, update);
    updateStudyState();
}

void BuildingStudy::updateStudyState() {
    const auto& queue = TechnologiesInfoMgr::get().getQueue();
    // Takes the first entry with time left. Entries that have run out are skipped, and an empty
    // queue gives the end, which clears the icon.
    const auto running = std::ranges::find_if(queue, [](const auto& entry) { return entry.second.remainingSec() > 0; });
    showWorkIcon(running == queue.end() ? "" : Science_research_temp.at(running->first).iconUrl);
    updateCore();
}

void BuildingStudy::updateCore() {
    // Research and upgrade share the one core, so the end of either stops it only if the other is
    // not going on.
    if (!isWorking() && !isLevelUping()) return uiCore_->stopAllActions();
    // Updates also arrive while the core is spinning; without this test they would start further
    // animations on the same sprite.
    if (uiCore_->hasActions()) return;
    uiCore_->runAction(act::forever(act::animate(ResLoader::get().getAnimation("studyFreeTimeEff"))));
}

}  // namespace morvask
