/*
 * Takes the player from the base to the world map and back, alternating a tip with a pointer at
 * the switch button. Both legs go through pointAtSwitch(), which blocks the button on a tap, while
 * the leg's own view listener releases it and sets the pause before the next stage. The step is
 * marked complete on reaching the world map, but next() is called only after the return.
 */
#include "screens/guide/steps/world_visit_step.h"

#include "base/math_util.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/world_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/guide/guide_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr double kVisitSwitchRadius = 54;
constexpr int kVisitSwitchDegrees = 20;
constexpr double kVisitSwitchCircleScale = 0.65;
constexpr double kVisitViewPauseSeconds = 0.2;

}  // namespace

// Holds what the two legs share. The tap listener ignores other triggers, and after the right one
// it removes itself, covers the screen and blocks the button until the view has changed.
template <class Arrived>
void GuideStep_showWoldMap::pointAtSwitch(const char* tipKey, Arrived arrived) {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_HOMEPAGE_SWITCH_BUTTON) return;
        off(guide::EVT_TGR_UI);
        BGMgr::get().showHollowMask();
        setUITouchState(guide::TGR_HOMEPAGE_SWITCH_BUTTON, false);
    });
    // Called at once, not on arrival: it lets the caller register its listener for the view event
    // before the hole opens and a tap becomes possible.
    arrived();
    BGMgr::get().hollowTrigger(guide::TGR_HOMEPAGE_SWITCH_BUTTON, {.offsetPts = MathUtil::getPointsOfCycle(
                                                                       {0, 0}, kVisitSwitchRadius, kVisitSwitchDegrees),
                                                                   .floatTipText = Language::get(tipKey),
                                                                   .circleInfo = {{{0, 0}, kVisitSwitchCircleScale}}});
}

void GuideStep_showWoldMap::guide2WorldTip() {
    showTip(texts::guide::kToTheWorld, {this, &GuideStep_showWoldMap::guide2World});
}

void GuideStep_showWoldMap::guide2World() {
    pointAtSwitch(texts::guide::kOpenWorldMap, [this] {
        on(guide::EVT_SWTICH_TO_WORLD_MAP, [this] {
            off(guide::EVT_SWTICH_TO_WORLD_MAP);
            setUITouchState(guide::TGR_HOMEPAGE_SWITCH_BUTTON, true);
            // Marked complete here, so that leaving during the way back does not cost the player
            // the finished visit.
            BGMgr::get().complete();
            nextStepDelay_.timeOut({this, &GuideStep_showWoldMap::showWorldIntroductionTip}, kVisitViewPauseSeconds);
        });
    });
}

void GuideStep_showWoldMap::showWorldIntroductionTip() {
    showTip(texts::guide::kBackToTheBase, {this, &GuideStep_showWoldMap::guide2base});
}

void GuideStep_showWoldMap::guide2base() {
    pointAtSwitch(texts::guide::kReturnToBase, [this] {
        on(guide::EVT_SWTICH_TO_BASE, [this] {
            off(guide::EVT_SWTICH_TO_BASE);
            setUITouchState(guide::TGR_HOMEPAGE_SWITCH_BUTTON, true);
            // The veil stays up through the 0.2 second pause and is lifted just before the next
            // step takes over.
            nextStepDelay_.timeOut({this,
                                    [] {
                                        BGMgr::get().hideHollowMask();
                                        BGMgr::get().next();
                                    }},
                                   kVisitViewPauseSeconds);
        });
    });
}

void GuideStep_showWoldMap::skip() {
    // A tap may have blocked the button with the view event still to come, and after the skip no
    // listener of this step should be needed to release it.
    setUITouchState(guide::TGR_HOMEPAGE_SWITCH_BUTTON, true);
    if (HomePageLink* home = HomePageLink::find(); home && home->getSwitchView() != morvask::HomeView::Base) {
        home->switchViewToBase();
    }
    // After the switch, which may have set the pause again.
    nextStepDelay_.stop();
    AbstractGuideStep::skip();
}

}  // namespace morvask
