#include "screens/guide/steps/task_award_step.h"

#include <algorithm>

#include "game/tasks/task_manager.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/tasks_guide.h"
#include "screens/guide/guide_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

using namespace guide;

constexpr int kClaims = 3;
constexpr const char* kTaskWindow = "TaskWindow";

GuidePointer taskButtonPointer() {
    return {.floatTipText = Language::get(texts::guide::kOpenTasks), .circleInfo = {{{0, 0}, 0.6}}};
}

GuidePointer finishButtonPointer() {
    return {.offsetPts = {{-58, 42}, {58, 42}, {58, -14}, {-58, -14}},
            .arrowOffset = Vec2{0, 28},
            .arrowCenterOffset = Vec2{0, -14},
            .floatTipText = Language::get(texts::guide::kClaimReward),
            .circleInfo = {{{0, 15}, 0.8}}};
}

}  // namespace

void GuideStep_getTaskAward::start() {
    BGMgr::get().showHollowMask();
    showTip(texts::guide::kTasksPayWell, {this, &GuideStep_getTaskAward::guideClickTaskBtn});
}

void GuideStep_getTaskAward::guideClickTaskBtn() {
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_HOMEPAGE_TASK_BUTTON) return;
        off(EVT_TGR_UI);
        BGMgr::get().showHollowMask();
        setUITouchState(TGR_HOMEPAGE_TASK_BUTTON, false);
    });
    // The main page has built its recommended row and offered the row's button.
    on(EVT_TASK_MAIN_CREATED, [this] {
        off(EVT_TASK_MAIN_CREATED);
        setUITouchState(TGR_HOMEPAGE_TASK_BUTTON, true);
        isWindowOpen_ = true;
        // Led back to the window in the middle of the claims, the player goes on with those still to make.
        isClaiming_ ? watchTheClaims() : guideCompleteTask();
    });
    BGMgr::get().hollowTrigger(TGR_HOMEPAGE_TASK_BUTTON, taskButtonPointer());
}

void GuideStep_getTaskAward::guideCompleteTask() {
    claims_ = 0;
    isClaiming_ = true;
    watchTheClaims();
}

void GuideStep_getTaskAward::watchTheClaims() {
    on(EVT_TGR_UI, [](const Tap& tap) {
        if (tap.trigger != TGR_TASK_WINDOW_FINISH_BUTTON) return;
        BGMgr::get().showHollowMask();
        setUITouchState(TGR_TASK_WINDOW_FINISH_BUTTON, false);
    });
    // A refusal counts too. Without the mask the reward's pop-up closes at a tap anywhere; after a refusal no pop-up
    // comes, and the player may tap the button again by themselves.
    on(EVT_TASK_COMPLETED, [this](bool isRewarded) {
        // A refusal brings no reward to wait for: a window closed after it is led back to at once.
        isRewardDue_ = isRewarded;
        if (++claims_ == 1) BGMgr::get().complete();
        setUITouchState(TGR_TASK_WINDOW_FINISH_BUTTON, true);
        BGMgr::get().hideHollowMask();
    });
    on(EVT_TASK_AWARD_SHOW_COMPLETED, [this] {
        isRewardDue_ = false;
        if (!isWindowOpen_) return afterTheWindowClosed();
        if (claims_ >= kClaims) return endTheClaims();
        pointAtFinishButton();
    });
    // While the mask is down for a reward or after a refusal, the window can be closed; a reward on its way is shown
    // first. After a refusal the button is tapped again without a pointer, as in the window.
    on(EVT_WINDOW_CLOSE_PREV, [this](const std::string& window) {
        if (window != kTaskWindow) return;
        isWindowOpen_ = false;
        if (!isRewardDue_ || claims_ >= kClaims) afterTheWindowClosed();
    });
    pointAtFinishButton();
}

void GuideStep_getTaskAward::pointAtFinishButton() {
    // The recommended row shows a met task while one is held. Else its button would lead to the task's place, claim
    // nothing and leave the player behind the whole-screen mask: the claims end with those made.
    const auto& held = TaskManager::get().getPlayerMainTask();
    if (std::ranges::none_of(held, [](const auto& task) { return task.second.finish; })) return endTheClaims();
    // The recommended row keeps its button through every refill, showing the next task.
    BGMgr::get().hollowTrigger(TGR_TASK_WINDOW_FINISH_BUTTON, finishButtonPointer());
}

void GuideStep_getTaskAward::afterTheWindowClosed() {
    // With the claims made the step is done, as its close pointer would have ended it; else the player is led back to
    // the window for the claims left.
    if (claims_ < kClaims) return guideClickTaskBtn();
    if (isRewardDue_) return;
    stopWatchingTheClaims();
    BGMgr::get().hideHollowMask();
    BGMgr::get().next();
}

void GuideStep_getTaskAward::endTheClaims() {
    stopWatchingTheClaims();
    guideColseWindow();
}

void GuideStep_getTaskAward::stopWatchingTheClaims() {
    off(EVT_TGR_UI);
    off(EVT_TASK_COMPLETED);
    off(EVT_TASK_AWARD_SHOW_COMPLETED);
    off(EVT_WINDOW_CLOSE_PREV);
}

void GuideStep_getTaskAward::guideColseWindow() {
    on(EVT_WINDOW_CLOSE_PREV, [this](const std::string&) {
        off(EVT_WINDOW_CLOSE_PREV);
        BGMgr::get().hideHollowMask();
        BGMgr::get().next();
    });
    BGMgr::get().hollowTrigger(TGR_WINDOW_CLOSE_BUTTON, {.floatTipText = Language::get(texts::guide::kCloseTheWindow),
                                                         .circleInfo = {{{0, 0}, 0.8}}});
}

void GuideStep_getTaskAward::skip() {
    setUITouchState(TGR_HOMEPAGE_TASK_BUTTON, true);
    setUITouchState(TGR_TASK_WINDOW_FINISH_BUTTON, true);
    AbstractGuideStep::skip();
}

}  // namespace morvask
