/*
 * Shows one plot of the outside area: its floor, a mask while it is locked, the plant on it, and
 * signs for level and progress. The signs hang in a layer shared by the plots, not under the slot.
 * Every event that the slot listens to ends in checkLockState, which reads the state afresh and
 * updates all the parts, so the events may come in any order or repeatedly.
 */
#include "screens/base/outside/out_side_slot.h"

#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "screens/base/building/building_lv_up_progress_bar.h"
#include "ui/effect_sprites.h"

namespace morvask {
namespace {

// How a kind of plant looks. A kind without a row in kPlants gets no picture.
struct PlantLook {
    BuildingKind sid;
    const char* frame;
    Effects::Kind effect;
};

constexpr PlantLook kPlants[] = {
    {BuildingKind::SteelPlant, "homePageOutSideSteel.png", Effects::Kind::Steel},
    {BuildingKind::OilPlant, "homePageOutSideOil.png", Effects::Kind::Oil},
    {BuildingKind::AluminiumPlant, "homePageOutSideSilicon.png", Effects::Kind::Silicon},
    {BuildingKind::TitaniumPlant, "homePageOutSideTati.png", Effects::Kind::Tati},
};

/// Bottom left corners: the plant's on the floor, the badge's on the plant.
constexpr Vec2 kPlantCorner{-18, -4};
// Relative to the plant's corner, so on the floor the badge starts at (-18 + 126, -4 + 10) = (108,
// 6).
constexpr Vec2 kBadgeCorner{126, 10};
constexpr double kBadgeScale = 0.8;
constexpr double kLevelFontSize = 22;
/// From the floor's centre.
constexpr Vec2 kBarOffset{-5, -20};

}  // namespace

// Tells only whether the command centre's level has unlocked the plot, not whether anything stands
// on it.
bool getIsBuildedOpen(int location) {
    return PlayerInstance::get().getCenterBuildingLvl() >= plantSlotLevel(location);
}

OutSideSlot::OutSideSlot(int location, Vec2 centre, Node& signLayer)
    : Sprite{"homePageOutSideBottom.png"}, location_{location}, signs_{signLayer.add<Node>()} {
    setPosition(centre);
}

void OutSideSlot::init() {
    setName(fmt::format("slot{}", location_));
    mask_ = add<Sprite>("homePageOutSideMask.png");
    mask_->setPosition(getContentSize().centre());
    createSigns();

    const auto update = &OutSideSlot::checkLockState;
    // The centre's level decides the lock, so each slot listens to that building as well as to its
    // own.
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl.of(fixedBldLocation::center), update);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl.of(location_), update);
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP_AT.of(location_), update);
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME_2.of(location_), update);
    // A cancelled order, too, leaves the queue with this event.
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE.of(location_), update);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, update);
    // Events report later changes only, so the first state is read here, after the mask and the
    // signs that it sets have been made.
    checkLockState();
}

void OutSideSlot::createSigns() {
    signs_->setName(fmt::format("signs{}", location_));
    // Puts the origin of the signs on the floor's bottom left corner, so that offsets measured on
    // the floor hold in the other layer too. The slot must have its position by now; the
    // constructor sets it.
    signs_->setPosition(getBoundingBox().origin());
    const auto barHolder = signs_->add<Node>();
    barHolder->setPosition(getContentSize().centre() + kBarOffset);
    bar_ = addLevelUpBar(*barHolder);

    lvlFrame_ = signs_->add<Sprite>("homePageLvlFrame.png");
    lvlFrame_->setScale(kBadgeScale);
    lvlFrame_->setAnchorPoint(anchor::kBottomLeft);
    lvlFrame_->setPosition(kPlantCorner + kBadgeCorner);
    textContent_ = signs_->add<Label>("", kLevelFontSize);
    // Read after scale, anchor and position are set, as the box depends on all three.
    textContent_->setPosition(lvlFrame_->getBoundingBox().centre());
}

void OutSideSlot::checkLockState() {
    const bool isOpen = getIsBuildedOpen(location_);
    mask_->setVisible(!isOpen);
    const BuildingKind sid = isOpen ? PlayerInstance::get().getBuildingSid(location_) : BuildingKind::None;
    // The plant is rebuilt only when its kind changes; otherwise each tick of the remaining time
    // would make the sprite and its effect anew.
    if (std::exchange(sid_, sid) != sid) createBuild();
    signs_->setVisible(static_cast<bool>(build_));
    updateLvl();
    updateBar();
}

void OutSideSlot::createBuild() {
    if (build_) build_->removeFromParent();
    const PlantLook* look = std::ranges::find(kPlants, sid_, &PlantLook::sid);
    // BuildingKind::None has no row, so for a locked or empty plot the work ends with the old
    // plant removed.
    if (look == std::end(kPlants)) return;

    build_ = add<Sprite>(look->frame);
    build_->setAnchorPoint(anchor::kBottomLeft);
    build_->setPosition(kPlantCorner);
    Effects::addEffect(build_, look->effect);
}

void OutSideSlot::updateLvl() {
    const int level = PlayerInstance::get().getBuildingLvl(location_);
    // At level 0, as during a first construction, the badge and its number are hidden.
    lvlFrame_->setVisible(level > 0);
    textContent_->setVisible(level > 0);
    textContent_->setString(std::to_string(level));
}

void OutSideSlot::updateBar() {
    const BuildQueueItem* item = BuildingsInfoMgr::get().checkBuildingUpgrade(location_);
    // Without an order in the queue the whole holder is hidden, and the bar keeps its last
    // percentage unseen.
    bar_->getParent()->setVisible(item != nullptr);
    if (item) bar_->setPercentage(upgradePercent(location_, *item));
}

}  // namespace morvask
