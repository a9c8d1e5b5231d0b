/*
 * Puts the base, the outside area or the world map into one container under a set of bars, and
 * passes requests to move them on to the views. The three public switches meet in switchTo, which
 * announces the target, takes the old view off, records the new one, shows it with its top bar and
 * only then dispatches the event. The base, the world and both top bars stay alive off the
 * container through shared pointers, while the outside area is removed. viewIndex_ decides which
 * top bar is shown and which places are logged.
 */
#include "screens/home/home_page_manager.h"

#include <array>

#include "base/event_types.h"
#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/home_guide.h"
#include "screens/home/bar/home_page_bottom_bar.h"
#include "screens/home/bar/home_page_left_bar.h"
#include "screens/home/bar/home_page_right_bar.h"
#include "screens/home/bar/home_page_top_bar.h"
#include "services/language.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

// The view lies lowest, the bars above it and the mask above both.
constexpr int kViewOrder = 0;
constexpr int kHomeBarOrder = 100;
constexpr int kMaskOrder = 200;

/// How the switch to a view is made known.
struct ViewNotice {
    guide::Trigger trigger;
    const char* toast;
    Event<> event;
    // Completes the log line "the {} is in view".
    const char* logName;
};

ViewNotice noticeOf(HomeView view) {
    using Message = HomePageLink::noticeMessage;
    if (view == HomeView::Base) return {guide::TGR_HOMEPAGE_SWITCH_BUTTON, "uc822", Message::switchBase, "base"};
    if (view == HomeView::OutSide) {
        return {guide::TGR_HOMEPAGE_OUTSIDE, "uc823", Message::switchOutSide, "outside area"};
    }
    // The world is what remains after the two tests; it shares its guide trigger with the base.
    return {guide::TGR_HOMEPAGE_SWITCH_BUTTON, "uc821", Message::switchWorld, "world map"};
}

}  // namespace

HomePageManager::HomePageManager(Layout& container, HomeViewFactories factories)
    : container_{&container}, factories_{std::move(factories)} {
    addEventListener(noticeMessage::openWindow, this, &HomePageManager::removeOpenBldMask);
    // Where the bars' buttons stand once the bars have come in at the end of the base's entry zoom; taps after that
    // log them at their rest.
    addEventListener(noticeMessage::enterEffectComplete, this, [this] {
        // Polls, since the bars may still be moving when the event comes; logBarsOnArrival stops
        // the timer itself.
        if (logsControls()) barsArrival_.interval({this, &HomePageManager::logBarsOnArrival}, 0);
    });
    base_ = factories_.base();
    // The bars exist before MAINSCENE_ENTER goes out, and the base joins the container only after
    // it.
    createBars();
    CommonBroadcast::get().dispatchEvent(MAINSCENE_ENTER);
    container_->addChild(base_, kViewOrder);
    showTopBarOfView();
}

void HomePageManager::createBars() {
    bottomBar_ = container_->addChild(make<HomePageBottomBar>(), kHomeBarOrder);
    // Neither top bar gets a parent here: showTopBarOfView attaches the one that fits the view.
    topBar_ = make<HomePageTopBar>();
    topWorldBar_ = factories_.worldBar();
    leftBar_ = container_->addChild(make<HomePageLeftBar>(), kHomeBarOrder);
    rightBar_ = container_->addChild(make<HomePageRightBar>(), kHomeBarOrder);
}

void HomePageManager::switchViewToBase() {
    switchTo(HomeView::Base);
}

void HomePageManager::switchViewToOutSide() {
    switchTo(HomeView::OutSide);
}

void HomePageManager::switchViewToWorld() {
    switchTo(HomeView::World);
}

void HomePageManager::switchTo(HomeView target) {
    const ViewNotice notice = noticeOf(target);
    guide::tapped(notice.trigger);
    MUIPop::toast(Language::get(notice.toast));
    if (target == viewIndex_) return;

    leaveView();
    // Set before showTopBarOfView, which reads it, and before the event, so that a listener that
    // asks getSwitchView gets the new view.
    viewIndex_ = target;
    if (target == HomeView::Base) container_->addChild(base_, kViewOrder);
    if (target == HomeView::OutSide) showOutSide();
    if (target == HomeView::World) showWorld();
    showTopBarOfView();
    logInfo("<HomePageManager>: the {} is in view", notice.logName);
    if (logsControls() && target == HomeView::World) {
        const Size screen = visibleSize();
        logInfo("<HomePageManager>: the world map's top bar has buttons at {} of {:.0f}x{:.0f}",
                buttonsInSight(*topWorldBar_), screen.width, screen.height);
    }
    dispatchEvent(notice.event);
}

// Takes off whatever is there without asking which view showed. outSide_ and world_ are empty
// until their first visit, hence the tests.
void HomePageManager::leaveView() {
    base_->detach();
    if (outSide_) outSide_->removeFromParent();
    if (world_) world_->detach();
}

void HomePageManager::showOutSide() {
    guarded("InitOutSideErr", [this] {
        // Known before it enters, so that what its entry's report sets (the guide forbids dragging it) reaches it.
        const std::shared_ptr<HomeAreaView> view = factories_.outSide();
        outSide_ = view;
        container_->addChild(view, kViewOrder);
    });
}

void HomePageManager::showWorld() {
    // Read before world_ is filled. Only the first visit moves the map to the player's position;
    // later ones find it where it was left.
    const bool isFirstVisit = !world_;
    if (isFirstVisit) world_ = factories_.world();
    container_->addChild(world_, kViewOrder);
    if (!isFirstVisit) return;
    const auto [x, y] = PlayerInstance::get().getWorldPosition();
    world_->gotoPosition(x, y);
}

void HomePageManager::showTopBarOfView() {
    NodePtr shown = topBar_;
    NodePtr hidden = topWorldBar_;
    // Base and outside area share topBar_, so a switch between them finds it attached and does not
    // add it again.
    if (viewIndex_ == HomeView::World) std::swap(shown, hidden);
    hidden->detach();
    if (!shown->getParent()) REL::toParent(H::Center, V::Top, container_->addChild(shown, kHomeBarOrder));
}

void HomePageManager::setHomeBaseMoveEable(bool able) {
    base_->setHomeBaseMoveEnable(able);
}

// Ignored while there is no outside area; the value is not kept for one that is built later.
void HomePageManager::setOutSideMoveEable(bool able) {
    if (outSide_) outSide_->setHomeBaseMoveEnable(able);
}

void HomePageManager::setBottomBarMoveEable(bool able) {
    bottomBar_->setMoveEable(able);
}

void HomePageManager::setHomeBaseMove(Vec2 delta) {
    base_->excutMove(delta);
}

void HomePageManager::setHomeOutSideMove(Vec2 delta) {
    if (outSide_) outSide_->excutMove(delta);
}

// An earlier mask goes first, so there is at most one. The new one has the container's size and
// takes touches above the bars until the openWindow event removes it.
void HomePageManager::addOpenBldMask() {
    removeOpenBldMask();
    bldMask_ = container_->addChild(make<Layout>(container_->getContentSize()), kMaskOrder);
    bldMask_->setTouchEnabled(true);
}

void HomePageManager::removeOpenBldMask() {
    if (bldMask_) bldMask_->removeFromParent();
}

// The world's bar is updated first, whether it is attached or not; then the listeners get the same
// pair.
void HomePageManager::updateCoordinate(int x, int y) {
    topWorldBar_->setCurrentPos(x, y);
    dispatchEvent(noticeMessage::worldMoving, x, y);
}

// Before the first visit to the world the request is dropped, not kept for later.
void HomePageManager::gotoWorldPosition(int x, int y) {
    if (!world_) return;
    logInfo("<HomePageManager>: the world map goes to {},{}", x, y);
    world_->gotoPosition(x, y);
}

void HomePageManager::switchSmallMap() {
    dispatchEvent(noticeMessage::showSmallMap);
}

// Returns at each tick until awaitsActions() is false, then stops the timer before the last test.
// A window or pop-up that is open at that moment therefore means no log at all, not a later one.
void HomePageManager::logBarsOnArrival() {
    if (awaitsActions()) return;
    barsArrival_.stop();
    const Scene* scene = Director::get().getRunningScene();
    if (WindowManager::getLength() == 0 && scene && !AbstractAlter::isShownUnder(*scene)) logControls();
}

void HomePageManager::logControls() const {
    std::vector<std::string> places;
    const NodePtr& top = viewIndex_ == HomeView::World ? NodePtr{topWorldBar_} : topBar_;
    // Bare pointers serve for this call only. An empty handle is skipped below, as is a bar with
    // no button in sight.
    const std::array<const Node*, 4> bars{top.get(), leftBar_.get(), rightBar_.get(), bottomBar_.get()};
    for (const Node* bar : bars) {
        if (!bar) continue;
        if (std::string found = buttonsInSight(*bar); !found.empty()) places.push_back(std::move(found));
    }
    const Size screen = visibleSize();
    logInfo("<HomePageManager>: the home page has buttons at {} of {:.0f}x{:.0f}", fmt::join(places, ";"), screen.width,
            screen.height);
    // What moved the base since it last came to rest (a window's return, the guide) leaves no other word of it.
    if (viewIndex_ == HomeView::Base) base_->logPlaces();
    // The outskirts never glide, and nothing else tells where a drag has left their plots.
    if (viewIndex_ == HomeView::OutSide && outSide_) outSide_->logPlaces();
    // The map logs its cells as their fetches come in, which may be before a drag has ended.
    if (viewIndex_ == HomeView::World) world_->logPlaces();
}

}  // namespace morvask
