/*
 * Builds the outside area and turns taps on it into windows or the way back to the base. Water,
 * ground, plots and their signs lie in one content node that scroll_ moves inside a frame between
 * the bars, while the secretary stands outside that frame and stays put. A tap is tried on the
 * portal first and then on the plots by location, and logPlotsNow repeats that order for the log.
 * The secretary's bubble is brought up to date by a timer, and a tap on her picks a plot by
 * itself.
 */
#include "screens/base/outside/home_page_out_side.h"

#include <algorithm>

#include "base/log.h"
#include "engine/input/front_widget.h"
#include "engine/scene/director.h"
#include "screens/base/base_texts.h"
#include "screens/base/outside/home_page_out_side_config.h"
#include "screens/base/outside/out_side_slot.h"
#include "screens/base/scenery.h"
#include "screens/base/secretary_bubble.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/home_open_window_manager.h"
#include "screens/common/home_page_link.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/effect_sprites.h"
#include "ui/popups/mui_alter.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

using namespace HomePageOutSideConfig;

/// The strips of the screen that the bars cover. The lower one includes the chat ticker, as plots lie close to that
/// edge.
constexpr double kOutSideScrollDistanceOfTop = 114;
constexpr double kOutSideScrollDistanceOfBottom = 146;

// Compared for equality: a screen of any other height takes the tall start and the tall minimum
// scale.
constexpr double kShortHeight = 960;
constexpr Vec2 kShortStart{-21, -334};
// The tall screen starts 20 px lower than the short one's ground would suggest, so that the level of the plant on
// plot 130 shows below the secretary's bubble rather than under it; plot 131's lies behind the bar.
constexpr Vec2 kTallStart{-10, -161};
constexpr double kShortMinScale = 0.8;
// At 0.85 the content is 918 px high, which with the 260 px of the two strips covers screens up to
// 1178 px high.
constexpr double kTallMinScale = 0.85;

// On the same scale as `show` in kPlots, which starts at 1. It sets the drawing only; for taps the
// portal comes before the plots.
constexpr int kPortalOrder = 1;
constexpr int kGuidedPlots = 3;

constexpr Vec2 kSecretPlace{70, 152};
constexpr double kSecretTextWidth = 300;
constexpr double kSecretRefreshSeconds = 0.5;

// Loaded in init and unloaded in cleanUp; both use this list, so that what is loaded is also
// released.
ResList preResList() {
    return {"res/images/homePageOutSide/homePageOutSide.plist"};
}

Handle<Sprite> addAtCorner(Node& parent, const std::string& frame, Vec2 corner) {
    const auto sprite = parent.add<Sprite>(frame);
    sprite->setAnchorPoint(anchor::kBottomLeft);
    sprite->setPosition(corner);
    return sprite;
}

// A plot with a plant opens that building, a locked one explains itself in an alert, and an empty
// one offers the plants that can be built. Only the last case is reported to the guide as a tap.
void tapSlot(const Handle<OutSideSlot>& slot) {
    if (slot->getPlant()) return HomeOpenWindowManager::openBuilding(slot->getLocation(), slot->getPlant());
    if (!slot->isWaiting()) {
        MUIAlter_singleLine::show(
            {.info = Language::get(texts::base::kUpgradeCommandCenterOpen), .popSnd = SoundRes::SND_DISABLED});
        return;
    }
    guide::tapped(slot);
    HomeOpenWindowManager::openWaitBuildingResource(slot->getLocation(), slot);
}

}  // namespace

HomePageOutSide::HomePageOutSide() : GestureView{{.tapTolerance = 2, .glides = false}} {}

// The order matters: the sheet must be loaded before sprites take frames from it, the scroll must
// exist before water and ground are put into its container, and the water goes in before the
// ground that it shows through.
void HomePageOutSide::init() {
    ResLoader::get().syncLoad(preResList());
    createSimulateScroll();
    initWater();
    initBuilding();
    setHomeBaseMoveEnable(true);

    secret_ = add<SecretaryBubble>(kSecretTextWidth, Callback<>{this, &HomePageOutSide::autoOpen});
    secret_->setPosition(kSecretPlace);
    // Hidden until the first refresh, half a second later, has counted the empty plots.
    secret_->setVisible(false);
    interval({this, &HomePageOutSide::refreshSecret}, kSecretRefreshSeconds);
}

void HomePageOutSide::onEnter() {
    guide::report(guide::EVT_SWITCH_TO_OUTSIDE);
    // Put off by a timeout of 0, so the places are not logged from within onEnter itself.
    if (logsControls()) timeout({this, &HomePageOutSide::logPlots}, 0);
}

void HomePageOutSide::logPlots() {
    // The home page takes no tap until the window or view that a building opened is there.
    if (const HomePageLink* home = HomePageLink::find(); home && home->isOpeningBuilding()) {
        timeout({this, &HomePageOutSide::logPlots}, 0);
        return;
    }
    logPlotsNow();
}

// Only the middle of each target is tried. A plot whose middle is covered is therefore listed as
// beyond reach, even if a tap nearer its rim would still find it.
void HomePageOutSide::logPlotsNow() const {
    const Rect frame = scroll_->getContainer().getParent()->getWorldBox();
    // As a tap finds them: the portal first, then the earlier plot where two overlap; a bar in front takes it, and so
    // does the secretary, whose head and bubble stand over the plots.
    const auto reaches = [this, &frame](const Node& target, Vec2 point) {
        if (!frame.contains(point) || !target.containsWorldPoint(point)) return false;
        if (&target != center_.get()) {
            if (center_->containsWorldPoint(point)) return false;
            // The search cannot come up empty for a plot: the target itself holds the point, as
            // checked above, and is in the list.
            const auto first = std::ranges::find_if(
                bldBottom_, [point](const Handle<OutSideSlot>& slot) { return slot->containsWorldPoint(point); });
            if (first->get() != &target) return false;
        }
        const Handle<Node> front = frontWidgetAt(point);
        // Climbs from the front widget to this view or the secretary. With no widget in front the
        // tap gets through; with one, only if the climb ends at this view. A bar ends at null and
        // the secretary at herself, and both count as blocked.
        const Node* holder = front.get();
        while (holder && holder != this && holder != secret_.get()) holder = holder->getParent();
        return holder == (front ? this : nullptr);
    };
    std::vector<std::string> inReach;
    std::vector<std::string> beyond;
    const auto place = [&](const Node& target, const std::string& name) {
        const Vec2 middle = target.getWorldBox().centre();
        (reaches(target, middle) ? inReach : beyond)
            .push_back(fmt::format("{:.0f},{:.0f}={}", middle.x, middle.y, name));
    };
    place(*center_, "toBase");
    for (const auto& slot : bldBottom_) {
        // Gives names such as "empty130" or "locked131"; for a plant the number of its kind comes
        // before the location.
        const std::string state = slot->getPlant()    ? fmt::format("plant{}-", static_cast<int>(slot->getKind()))
                                  : slot->isWaiting() ? std::string{"empty"}
                                                      : std::string{"locked"};
        place(*slot, fmt::format("{}{}", state, slot->getLocation()));
    }
    const Size screen = visibleSize();
    logInfo("<HomePageOutSide>: plots at {} of {:.0f}x{:.0f}; beyond reach at {}", fmt::join(inReach, ";"),
            screen.width, screen.height, fmt::join(beyond, ";"));
}

void HomePageOutSide::cleanUp() {
    ResLoader::get().unloadReses(preResList());
}

void HomePageOutSide::createSimulateScroll() {
    // On a screen 960 px high the frame is 960 - 114 - 146 = 700 px high and starts 146 px above
    // the bottom.
    const auto frame =
        add<Layout>(Size{getWidth(), getHeight() - kOutSideScrollDistanceOfTop - kOutSideScrollDistanceOfBottom});
    frame->setPositionY(kOutSideScrollDistanceOfBottom);
    const auto content = frame->add<Layout>(kContentSize);
    content->setName("outSideContainer");
    const bool isShort = getHeight() == kShortHeight;
    // Set directly, without the limits of addScrollPosition, so a start must lie within the range
    // itself. On the short screen the unscaled overflow is 1080 - 700 = 380, and -334 fits.
    content->setPosition(isShort ? kShortStart : kTallStart);
    scroll_.emplace(content);
    scroll_->setMinScale(isShort ? kShortMinScale : kTallMinScale);
}

void HomePageOutSide::initWater() {
    const auto water = scroll_->getContainer().add<Node>();
    int piece = 0;
    // The file number follows the position in kWaterCorners, from 1 on, so reordering the corners
    // would swap the pictures.
    for (const Vec2 corner : kWaterCorners) addAtCorner(*water, fmt::format("outSideBaseWater{}.png", ++piece), corner);

    const int rows = static_cast<int>(kContentSize.height) / kWaterTileSize;
    std::vector<WaterColumn> columns;
    for (int column = 0; column < static_cast<int>(kContentSize.width) / kWaterTileSize; ++column) {
        columns.push_back({column, 0, rows - 1});
    }
    createWaterFlush(*water, columns);
}

void HomePageOutSide::initBuilding() {
    const auto ground = addAtCorner(scroll_->getContainer(), "outSideBase.png", {});
    center_ = ground->addChild(make<Sprite>("homePageOutSideJump.png"), kPortalOrder);
    center_->setName("toBase");
    center_->setPosition(kPortalCentre);
    Effects::addEffect(center_, Effects::Kind::Transfer);
    guide::offer(guide::TGR_OUTSIDE_HOMEPAGE, center_);

    // Added after the ground, so that levels and progress bars lie above all the plants, whatever
    // the `show` of their plots.
    const auto signLayer = scroll_->getContainer().add<Node>();
    int location = kFirstPlantSlot;
    // Locations are counted up from the first slot, so the order of kPlots assigns them. `show`
    // changes only the drawing order; bldBottom_ stays sorted by location, which taps rely on.
    for (const auto& [centre, show] : kPlots) {
        bldBottom_.push_back(ground->addChild(make<OutSideSlot>(location++, centre, *signLayer), show));
    }
    for (int i = 0; i < kGuidedPlots; ++i) guide::offer(guide::after(guide::TGR_OUTSIDE_BUILD_LOC_1, i), bldBottom_[i]);
}

void HomePageOutSide::onTouchEvent(Vec2 point) {
    if (center_->containsWorldPoint(point)) {
        guide::tapped(guide::TGR_OUTSIDE_HOMEPAGE);
        AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
        return HomeOpenWindowManager::jumpToBase(center_);
    }
    // The first plot hit takes the tap even when it is locked; one that it overlaps is not tried.
    for (const auto& slot : bldBottom_) {
        if (slot->containsWorldPoint(point)) return tapSlot(slot);
    }
}

// Polled, not driven by events, so the count in the bubble can lag behind the plots by up to half
// a second.
void HomePageOutSide::refreshSecret() {
    const auto waiting = std::ranges::count_if(bldBottom_, [](const auto& slot) { return slot->isWaiting(); });
    // While the guide leads, it alone speaks: the bubble would lie under its tips, its close beside their skip.
    secret_->setVisible(waiting > 0 && !SecretaryBubble::isResourceHintClosed() && !guide::isRunning());
    if (secret_->isVisible()) secret_->say(Language::get(texts::base::kThereRoomPlantsEmpty, waiting), true);
}

void HomePageOutSide::autoOpen() const {
    const auto isForTitanium = [](const Handle<OutSideSlot>& slot) {
        return buildableKinds(slot->getLocation()).front() == BuildingKind::TitaniumPlant;
    };
    Handle<OutSideSlot> chosen;
    for (const auto& slot : bldBottom_) {
        // Keeps the first empty plot and gives it up only for a titanium one. With steel, titanium
        // and titanium plots empty in that order, the second is chosen; with no empty plot left,
        // nothing opens.
        if (slot->isWaiting() && (!chosen || (isForTitanium(slot) && !isForTitanium(chosen)))) chosen = slot;
    }
    if (chosen) HomeOpenWindowManager::openWaitBuildingResource(chosen->getLocation(), chosen);
}

}  // namespace morvask
