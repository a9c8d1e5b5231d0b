/*
 * Gives the guide's steps their common moves: showing a tip, pointing at the campaign button,
 * scrolling a control to the middle of the screen. The mask and the registered controls belong to
 * BGMgr, and these methods reach both through it. A step itself keeps only its report handlers and
 * its latest tip, and skip() clears the handlers and closes the tip.
 */
#include "screens/common/guide/abstract_guide_step.h"

#include <cmath>

#include "base/math_util.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/guide_scenery.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/texts/guide_texts.h"
#include "services/language.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask {

namespace {

constexpr Vec2 kCampaignKeyOffset{-3, 10};
constexpr double kCampaignKeyRadius = 34;
constexpr int kOpeningStepDegrees = 20;
constexpr double kCampaignCircleScale = 0.45;

constexpr double kScrollTickSeconds = 0.04;
constexpr double kScrollPerTick = 10;

/// What is left of one `moveObj2center`.
struct Scroll {
    double ticksLeft;
    Vec2 lastPlace;
    // Filled in once the timer exists. The tick shares this record, so it can still find and stop
    // its own timer.
    ActionId timer{};
};

}  // namespace

void AbstractGuideStep::skip() {
    // Cleared before the tip closes, so a report that arrives meanwhile gets the empty answer.
    evtHandlers_.clear();
    // A tip that came up while the question to skip was closing would lead on to the step's next pointer.
    if (tip_) AbstractAlter::hideAround(*tip_, true);
    BGMgr::get().hideHollowMask();
}

Handle<GuideTipBox> AbstractGuideStep::showTip(const char* textKey, Callback<> next, bool veilsAsItCloses) {
    // This also forgets that a detour took the mask down, so the detour's end does not bring it
    // back over the tip.
    BGMgr::get().hideHollowMask();
    guide::log(fmt::format("tip {}", textKey));
    Callback<> closing;
    // Unowned: it reaches the manager only by name. A guide that has ended in the meantime gets no veil back.
    if (veilsAsItCloses) {
        // After the manager's stop() has dropped the mask, showing it would make a new one over a
        // game that no guide is leading.
        closing = Callback<>::unowned([] {
            if (BGMgr* manager = BGMgr::find(); manager && manager->isGuide()) manager->showHollowMask();
        });
    }
    tip_ = GuideTipBox::show(Language::get(textKey), std::move(next), std::move(closing));
    return tip_;
}

void AbstractGuideStep::closeAllWindows() {
    WindowManager::popAll();
}

void AbstractGuideStep::setBottomBarMoveEable(bool able) {
    if (GuideScenery* scenery = GuideScenery::find()) scenery->setBottomBarMoveEable(able);
}

void AbstractGuideStep::setUITouchState(guide::Trigger trigger, bool enabled) {
    // A trigger with no control, or with one that is not a Widget, gives null here and is passed
    // over.
    if (auto* widget = dynamic_cast<Widget*>(BGMgr::get().getRegedObj(trigger).get())) {
        widget->setEnabled(enabled);
        widget->setTouchEnabled(enabled);
    }
}

void AbstractGuideStep::hollowHomepageChapterButton() {
    BGMgr::get().hollowTrigger(
        guide::TGR_HOMEPAGE_CHATPER_BUTTON,
        {.offsetPts = MathUtil::getPointsOfCycle(kCampaignKeyOffset, kCampaignKeyRadius, kOpeningStepDegrees),
         .floatTipText = Language::get(texts::guide::kOpenCampaign),
         .circleInfo = {{kCampaignKeyOffset, kCampaignCircleScale}}});
}

void AbstractGuideStep::switchCampaignInfoWindow(int campaignIndex) {
    guide::log(fmt::format("switchCampaignInfoWindow\t{}", campaignIndex));
    open(routes::CampaignInfo{campaignIndex});
}

void AbstractGuideStep::moveObj2center(guide::Trigger trigger, Callback<> completeCallback, HomeView view) {
    const Handle<Node> control = BGMgr::get().getRegedObj(trigger);
    if (!control || !control->getParent()) return;
    const Vec2 place = control->getWorldBox().centre();
    const Vec2 way = visibleRect().centre() - place;
    // Runs the callback before this method returns, so the caller must be ready for it. It also
    // keeps a zero tick count out of the division below.
    if (way.length() == 0) return completeCallback();

    // Whole strides, so that the last one ends on the middle rather than up to a stride beyond it.
    const auto scroll = std::make_shared<Scroll>(Scroll{std::ceil(way.length() / kScrollPerTick), place});
    // A way of 95 takes 10 ticks of 9.5 each, about 0.4 s.
    const auto tick = [=, stride = way / scroll->ticksLeft] {
        if (GuideScenery* scenery = GuideScenery::find())
            view == HomeView::Outside ? scenery->setHomeOutSideMove(stride) : scenery->setHomeBaseMove(stride);
        const Vec2 now = control->getWorldBox().centre();
        // At the view's edge the control stays where it was on the last tick, which ends the
        // scroll early. With no scenery to move it, the same check ends the scroll.
        const bool isStuck = std::exchange(scroll->lastPlace, now) == now;
        if (--scroll->ticksLeft > 0 && !isStuck) return;
        control->clearScheduler(scroll->timer);
        completeCallback();
    };
    scroll->timer = control->interval({this, tick}, kScrollTickSeconds);
}

}  // namespace morvask
