#include "screens/base/home_page_base.h"

#include <algorithm>

#include "base/log.h"
#include "engine/input/front_widget.h"
#include "engine/scene/director.h"
#include "game/connection/return_to_login.h"
#include "game/player/player_instance.h"
#include "net/request_layer.h"
#include "screens/base/aircraft_locs_container_extend.h"
#include "screens/base/base_texts.h"
#include "screens/base/building/landmarks.h"
#include "screens/base/building/levelled_buildings.h"
#include "screens/base/building/working_buildings.h"
#include "screens/base/home_halo.h"
#include "screens/base/home_secret.h"
#include "screens/base/patrol_robot_extend.h"
#include "screens/base/scenery.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/home_open_window_manager.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/sound_res.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

namespace place = fixedBldLocation;

/// The strips of the screen that the bars cover.
constexpr double kScrollDistanceOfTop = 114;
constexpr double kScrollDistanceOfBottom = 78;

constexpr double kMinScale = 0.95;
constexpr double kMaxScale = 1.4;
/// The far shore takes this share of each zoom step.
constexpr double kBackZoomShare = 0.8;

constexpr double kEntrySeconds = 1.10;
constexpr double kEntryFirstScale = 1.65;
constexpr double kEntryLastScale = 1.01;
constexpr double kEntryZoomStep = 0.01;

/// The entry zoom's course, which ends on the command centre.
struct EntryFlight {
    Vec2 start;
    /// In each step.
    Vec2 drift;
    Vec2 zoomCentre;
};

EntryFlight entryFlight() {
    constexpr double kShortHeight = 960;
    // The flight ends 1.01 / 1.65 of how far its start is moved away. Where it comes to rest every building that the
    // screen shows stands whole on it, clear of the side bars, with its name clear of the bars and of the
    // secretary's hint: the mint lies just beyond the left edge and the second hangar beyond the right one. The
    // short screen's flight starts this far away, so that it ends (3, 88) away, with the row of
    // warehouses and hangars behind the bottom bar and the hint between it and the names above.
    constexpr Vec2 kShortMoved{25, -144};
    if (visibleSize().height == kShortHeight) return {Vec2{-714.5, -1847.8} + kShortMoved, {1, 8}, {320, 0}};
    // The base's content reaches 160 above its ground picture, where the far shore shows through, so that the tall
    // screen's flight can end lower than the picture alone would let it: against the content's top, with the row of
    // warehouses and hangars behind the bottom bar, as on the short screen, and the hint between it and the names
    // above. Resting higher, the hint lies on the row's names: the tall screen shows too much of the base to keep them
    // clear of the hint and the alliance tower clear of the top icons at once.
    constexpr Vec2 kMoved{25, -270};
    return {Vec2{-714, -1866} + kMoved, {1, 7}, {320, 400}};
}

constexpr int kTimeOutAlertOrder = TOP_ORDER + 210;

/// What it takes to unlock a place.
std::string lockedTip(int location) {
    switch (location) {
        case place::study: return Language::get(texts::base::kResearchCenterUnlocksCommand);
        case place::planeTwo: return Language::get(texts::base::kHangarUnlocksCommandCenter);
        case place::make: return Language::get(texts::base::kRefitFactoryUnlocksCommand);
        case place::gold: return Language::get(texts::base::kMintUnlocksCommandCenter);
        case place::storeOne: return Language::get(texts::base::kWarehouseUnlocksCommandCenter);
        case place::storeTwo: return Language::get(texts::base::kWarehouseUnlocksCommandCenterFy1015);
        case place::region: return Language::get(texts::base::kAllianceUnlocksCommandCenter);
        case place::command:
        case place::arena: return Language::get(texts::base::kUnlocksCommanderLv, findBasePlace(location)->playerLevel);
        default: return {};
    }
}

void tapBuilding(const AbstractBuilding& building) {
    const int location = building.getLocation();
    if (!PlayerInstance::get().getBuildingIsOpen(location)) {
        if (const std::string tip = lockedTip(location); !tip.empty()) return MUIPop::toast(tip);
    }
    if (location == place::center) guide::tapped(guide::TGR_HOMEPAGE_COMMAND_CENTER);
    if (location == place::command) AudioManager::get().playEffect(SoundRes::OPEN_AIRCRAFT_LAB);
    HomeOpenWindowManager::openBuilding(location, building.getImage());
}

}  // namespace

HomePageBase::HomePageBase() : GestureView{{.tapTolerance = 3, .glides = true}} {}

void HomePageBase::init() {
    addChild(loadLayout(UIJsonMgr::homePageBase))->setContentSize(getContentSize());
    guide::offer(guide::TGR_HOMEPAGE_AIRCRAFT_FACTORY_1, child("imgPlaneOne"));
    guide::offer(guide::TGR_HOMEPAGE_COMMAND_CENTER, child("imgCenter"));
    guide::offer(guide::TGR_HOMEPAGE_OUTSIDE, child("toOutSide"));

    createSimulateScroll();
    initBuildingObject();
    addBackCliff(*child("panelWater"));
    addBackBeach(*child("imgBack"));
    child("robotPanel")->add<PatrolRobotExtend>();
    homePlaneObject_ = child("panelPlane")->add<AircraftLocsContainerExtend>();
    initHaloEff();
    initScrollState();
    add<HomeSecret>();

    HomePageLink::get().setStartEffectTime(kEntrySeconds);
    listen(HomePageLink::get(), HomePageLink::noticeMessage::enterEffectMainStage, &HomePageBase::enterEffect);
    listen(CommonBroadcast::get(), EVT_TYPE_NET_TIME_OUT, &HomePageBase::netTimeoutHandler);
    listen(CommonBroadcast::get(), EVT_TYPE_NET_ANSWER_UNREADABLE, &HomePageBase::netAnswerUnreadableHandler);
}

void HomePageBase::onEnter() {
    guide::report(guide::EVT_SWTICH_TO_BASE);
}

void HomePageBase::createSimulateScroll() {
    const double top = getHeight() - kScrollDistanceOfTop;
    const auto middleFrame = child("panelMiddle");
    middleFrame->setContentSize({getWidth(), top - kScrollDistanceOfBottom});
    middleFrame->setPositionY(kScrollDistanceOfBottom);
    middleScroll_.emplace(child("paneMiddleContainer"));
    middleScroll_->registerAutoElidEvent({this, &HomePageBase::followMiddleLayer});
    middleScroll_->registerRestEvent({this, &HomePageBase::logBuildings});

    const auto backFrame = child("panelBack");
    backFrame->setPositionY(top - backFrame->getHeight());
    backScroll_.emplace(child("imgBack"));
}

void HomePageBase::initBuildingObject() {
    addBuilding<BuildingJumpToResource>(place::toResouce, "toOutSide");
    addBuilding<BuildingStudy>(place::study, "imgStudy");
    addBuilding<BuildingWish>(place::wish, "imgWish");
    addBuilding<BuildingMake>(place::make, "imgMake");
    addBuilding<BuildingCenter>(place::center, "imgCenter");
    addBuilding<BuildingLaboratory>(place::command, "imgCommand");
    addBuilding<BuildingStore>(place::storeOne, "imgStoreOne");
    addBuilding<BuildingStore>(place::storeTwo, "imgStoreTwo");
    addBuilding<BuildingMoney>(place::gold, "imgMoney");
    addBuilding<BuildingPlane>(place::planeOne, "imgPlaneOne");
    addBuilding<BuildingPlane>(place::planeTwo, "imgPlaneTwo");
    addBuilding<BuildingRegion>(place::region, "imgRegion");
    addBuilding<BuildingFighting>(place::arena, "imgFighting");
}

template <class View>
void HomePageBase::addBuilding(int location, std::string_view imageName) {
    const Handle<Node> image = child(imageName);
    buildings_.push_back(image->add<View>(location, image));
}

void HomePageBase::initHaloEff() {
    const auto panel = child("panelHalo");
    panel->setContentSize(child("panelMiddle")->getContentSize());
    haloTwo_ = panel->add<HomeHaloTwo>(panel->getContentSize());
    halo_ = panel->add<HomeHalo>(panel->getContentSize());
}

void HomePageBase::initScrollState() {
    for (auto* layer : {&*middleScroll_, &*backScroll_}) {
        layer->setMinScale(kMinScale);
        layer->getContainer().setScale(kEntryFirstScale);
    }
    middleScroll_->getContainer().setPosition(entryFlight().start);
    followMiddleLayer();
}

void HomePageBase::excutMove(Vec2 distance) {
    middleScroll_->addScrollPosition(distance);
    followMiddleLayer();
}

void HomePageBase::excutScale(double delta, Vec2 pinned, Vec2 centre) {
    backScroll_->setScrollScale(kBackZoomShare * middleScroll_->zoomAbout(delta, pinned, centre));
    followMiddleLayer();
}

void HomePageBase::followMiddleLayer() {
    const Vec2 position = middleScroll_->getContainer().getPosition();
    const Vec2 range = middleScroll_->getDistance();
    const Vec2 backRange = backScroll_->getDistance();
    backScroll_->getContainer().setPosition({position.x / range.x * backRange.x, position.y / range.y * backRange.y});
    haloTwo_->excutMove(-position.x, range.x);
}

void HomePageBase::enterEffect() {
    setHomeBaseMoveEnable(false);
    haloTwo_->setVisible(false);
    if (halo_) halo_->startAutoShowHaloTime(kEntrySeconds);
    entryZoom_ = interval({this, &HomePageBase::enterEffectStep}, 0);
}

void HomePageBase::enterEffectStep() {
    const EntryFlight flight = entryFlight();
    excutMove(flight.drift);
    excutScale(-kEntryZoomStep, middleScroll_->getContainer().convertToNodeSpace(flight.zoomCentre), flight.zoomCentre);
    if (middleScroll_->getScrollScale() > kEntryLastScale) return;

    clearScheduler(entryZoom_);
    haloTwo_->setVisible(true);
    setHomeBaseMoveEnable(!guide::isRunning());
    middleScroll_->setMaxScale(kMaxScale);
    backScroll_->setMaxScale(kMaxScale);
    logInfo("<HomePageBase>: the base is in view");
    logBuildings();
    HomePageLink::get().dispatchEvent(HomePageLink::noticeMessage::enterEffectComplete);
}

std::optional<Vec2> HomePageBase::tapPointOf(const AbstractBuilding& building) const {
    const Rect frame = child("panelMiddle")->getWorldBox();
    for (const Vec2 point : building.tapPoints()) {
        const auto first = std::ranges::find_if(buildings_, [point](const auto& other) { return other->hits(point); });
        if (first == buildings_.end() || first->get() != &building || !frame.contains(point)) continue;
        // A widget of the base's own takes no tap from it; one of the bars does.
        const Handle<Node> front = frontWidgetAt(point);
        const Node* holder = front.get();
        while (holder && holder != this) holder = holder->getParent();
        if (holder == (front ? this : nullptr)) return point;
    }
    return std::nullopt;
}

void HomePageBase::logBuildings() const {
    if (!logsControls()) return;
    std::vector<std::string> inReach;
    std::vector<std::string> beyond;
    for (const auto& building : buildings_) {
        const std::string& name = building->getImage()->getName();
        if (const std::optional<Vec2> point = tapPointOf(*building)) {
            inReach.push_back(fmt::format("{:.0f},{:.0f}={}", point->x, point->y, name));
        } else if (const std::vector<Vec2> points = building->tapPoints(); !points.empty()) {
            beyond.push_back(fmt::format("{:.0f},{:.0f}={}", points.front().x, points.front().y, name));
        }
    }
    const Size screen = visibleSize();
    logInfo("<HomePageBase>: buildings at {} of {:.0f}x{:.0f}; beyond reach at {}", fmt::join(inReach, ";"),
            screen.width, screen.height, fmt::join(beyond, ";"));
}

void HomePageBase::onTouchEvent(Vec2 point) {
    for (const auto& building : buildings_) {
        if (building->checkTouch(point)) return tapBuilding(*building);
    }
    homePlaneObject_->onTouch(point);
}

void HomePageBase::netTimeoutHandler() {
    alertOfLostReply(texts::base::kServerTakingTooLong);
}

void HomePageBase::netAnswerUnreadableHandler() {
    // Outside the guide the player sees that nothing came of the tap and may try again or go elsewhere. A step of the
    // guide waits behind its veil for what the reply would have done, which the client cannot know now: as after a
    // reply that does not come, the player logs in again, and the guide goes on from what the server holds.
    if (guide::isRunning()) alertOfLostReply(texts::base::kAnswerUnreadable);
}

void HomePageBase::alertOfLostReply(std::string_view text) {
    const auto closed = [] {
        if (guide::isRunning()) Back2LoginScenceCommand();
    };
    MUIAlter::show({.info = Language::get(text), .zOrder = kTimeOutAlertOrder, .callback = {this, closed}});
}

}  // namespace morvask
