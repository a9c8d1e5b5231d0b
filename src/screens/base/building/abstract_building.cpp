/*
 * Keeps the overlay of one building in step with the player's city. Listeners for unlocking,
 * levels, the build queue and resets all lead to updateOpenState, which reads the present state
 * afresh instead of trusting the event. It first lets switchState change the icon and call the
 * effect hooks, then updates the name box and the progress bar. The geometry helpers work on the
 * same touch outline, which is given from the picture's centre and converted to or from screen
 * points.
 */
#include "screens/base/building/abstract_building.h"

#include <algorithm>

#include "base/math_util.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "screens/base/building/building_lv_up_progress_bar.h"
#include "screens/base/building/building_name_box.h"
#include "services/language.h"
#include "ui/effect_sprites.h"

namespace morvask {
namespace {

// Effects at order 1 lie below the bar at 2, the state icon at 9 and the name at 10.
constexpr int kBarOrder = 2;
constexpr int kNameOrder = 10;
constexpr double kGleamGap = 3;
constexpr double kGleamScale = 0.55;
constexpr double kFlashFade = 0.15;
constexpr double kFlashHold = 0.2;

}  // namespace

AbstractBuilding::AbstractBuilding(int location, Handle<Node> image, const BuildingLook& look)
    : loc_{location}, image_{std::move(image)}, look_{look} {
    // The outline is measured from the centre of this size, so without it hits, tapPoints and
    // shapeBox would all be shifted.
    setContentSize(image_->getContentSize());
}

void AbstractBuilding::init() {
    const auto update = &AbstractBuilding::updateOpenState;
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::unLock.of(loc_), update);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::playerLvl, update);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl.of(loc_), update);
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP_AT.of(loc_), update);
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME_2.of(loc_), update);
    // A cancelled order, too, leaves the queue with this event.
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE.of(loc_), update);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, update);
    // The first updateOpenState may already call an effect hook, so the parts that a subclass adds
    // here have to exist by then.
    decorate();
    updateOpenState();
}

bool AbstractBuilding::checkTouch(Vec2 point) {
    return hits(point);
}

bool AbstractBuilding::hits(Vec2 point) const {
    return MathUtil::containsPointInPolygon(convertToNodeSpace(point) - getContentSize().centre(), look_.touchHitArea);
}

std::vector<Vec2> AbstractBuilding::tapPoints() const {
    const std::span<const Vec2> corners = look_.touchHitArea;
    // Without corners there is no middle, and the division below would be by zero.
    if (corners.empty()) return {};
    Vec2 middle;
    for (const Vec2 corner : corners) middle = middle + corner;
    middle = middle / static_cast<double>(corners.size());
    std::vector<Vec2> points{middle};
    // For the corners (0, 0), (40, 0), (40, 40) and (0, 40) the middle is (20, 20), and the point
    // towards (40, 40) is (30, 30). In a convex outline such points lie inside.
    for (const Vec2 corner : corners) points.push_back((middle + corner) / 2);
    for (Vec2& point : points) point = convertToWorldSpace(point + getContentSize().centre());
    return points;
}

Rect AbstractBuilding::shapeBox() const {
    const std::span<const Vec2> corners = look_.touchHitArea;
    if (corners.empty()) return {};
    Vec2 low = convertToWorldSpace(corners.front() + getContentSize().centre());
    Vec2 high = low;
    for (const Vec2 corner : corners) {
        // Each corner is converted before it is compared, so the box also fits when the node is
        // scaled or turned.
        const Vec2 point = convertToWorldSpace(corner + getContentSize().centre());
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

int AbstractBuilding::shownLevel() const {
    return PlayerInstance::get().getBuildingLvl(loc_);
}

void AbstractBuilding::updateOpenState() {
    const bool isOpen = PlayerInstance::get().getBuildingIsOpen(loc_);
    if (!isOpen) {
        switchState(BUILD_STATE_LOCKED);
    } else if (BuildingsInfoMgr::get().checkBuildingUpgrade(loc_)) {
        // Asked before the level, so a first construction, still at level 0, counts as a running
        // order and not as an empty site.
        switchState(BUILD_STATE_LEVELUPING);
    } else {
        switchState(PlayerInstance::get().getBuildingLvl(loc_) > 0 ? BUILD_STATE_BUILDED : BUILD_STATE_UNLOCK);
    }
    // These two run even when the state stays the same, since the level and the remaining time can
    // change without it. They follow switchState because the bar depends on the new state.
    updateBuildLv(isOpen);
    updateBuildProgress();
}

void AbstractBuilding::switchState(State state) {
    // The state is empty until the first call, so that call always gets through. Later repeats
    // stop here and do not restart effects.
    if (state_ == state) return;
    // Must be read before the new state is stored, or the end of an order would go unnoticed.
    const bool wasLevelUping = isLevelUping();
    state_ = state;
    release(uiStateIcon_);
    if (state == BUILD_STATE_LEVELUPING) return playLevelUpingEff();
    // A cancelled first construction goes from LEVELUPING back to UNLOCK: the free effect plays,
    // and the tag of the empty site returns below.
    if (state == BUILD_STATE_BUILDED || wasLevelUping) playFreeEff();
    if (state == BUILD_STATE_LOCKED || (state == BUILD_STATE_UNLOCK && look_.barPlace)) createStateIcon();
}

void AbstractBuilding::createStateIcon() {
    uiStateIcon_ = addChild(make<Node>(), kStateOrder);
    uiStateIcon_->setPosition(look_.stateIconPosition);
    if (state_ == BUILD_STATE_LOCKED) {
        uiStateIcon_->add<Sprite>("homeBldLock.png");
        return;
    }
    uiStateIcon_->add<Sprite>("homeBaseBldTagBack.png");
    uiStateIcon_->add<Sprite>("homePageWaitBuilding.png");
    if (auto gleam = Effects::getEff("smoothEffect", kGleamGap)) uiStateIcon_->addChild(gleam)->setScale(kGleamScale);
}

void AbstractBuilding::updateBuildLv(bool isOpen) {
    // The box is made once, when the place first opens or has a level to show, and is kept from
    // then on.
    if (!uiBuildingName_ && (isOpen || shownLevel() > 0)) {
        uiBuildingName_ = addChild(make<BuildingNameBox>(Language::get(look_.nameKey)), kNameOrder);
        uiBuildingName_->setPosition(look_.namePlace);
    }
    if (uiBuildingName_) uiBuildingName_->setBuildingLv(shownLevel());
}

void AbstractBuilding::updateBuildProgress() {
    if (!isLevelUping() || !look_.barPlace) return release(uiBuildingLvUpProgressBar_);
    if (!uiBuildingLvUpProgressBar_) {
        uiBuildingLvUpProgressBar_ = addChild(make<BuildingLvUpProgressBar>(), kBarOrder);
        uiBuildingLvUpProgressBar_->setPosition(*look_.barPlace);
    }
    // switchState keeps only the state, so the order itself is fetched again for its times.
    if (const BuildQueueItem* item = BuildingsInfoMgr::get().checkBuildingUpgrade(loc_)) {
        uiBuildingLvUpProgressBar_->setProgress(upgradePercent(loc_, *item), item->remainingSec());
    }
}

Handle<Sprite> AbstractBuilding::place(std::shared_ptr<Sprite> effect, Vec2 position, Blend blend) {
    if (!effect) return {};
    effect->setPosition(position);
    effect->setBlend(blend);
    return addChild(std::move(effect), kEffectOrder);
}

void AbstractBuilding::release(const Handle<Node>& part) {
    // The handle is not reset here. Callers that later test it before making a new part count on
    // its reading as empty once the node is gone.
    if (part) part->removeFromParent();
}

Action AbstractBuilding::flash() {
    // One round takes 0.15 + 0.2 + 0.15 + 0.2 = 0.7 seconds.
    return act::sequence(
        {act::fadeIn(kFlashFade), act::delay(kFlashHold), act::fadeOut(kFlashFade), act::delay(kFlashHold)});
}

std::shared_ptr<Sprite> AbstractBuilding::flashing(const std::string& frame) {
    auto sprite = make<Sprite>(frame);
    // The flash begins with a fade-in, so the sprite has to start out invisible.
    sprite->setOpacity(0);
    sprite->runAction(act::forever(flash()));
    return sprite;
}

}  // namespace morvask
