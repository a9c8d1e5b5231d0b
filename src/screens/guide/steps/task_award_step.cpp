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
    on(EVT_TASK_COMPLETED, [this] {
        if (++claims_ == 1) BGMgr::get().complete();
        setUITouchState(TGR_TASK_WINDOW_FINISH_BUTTON, true);
        BGMgr::get().hideHollowMask();
    });
    on(EVT_TASK_AWARD_SHOW_COMPLETED, [this] {
        if (claims_ >= kClaims) return endTheClaims();
        // While the mask was down for the reward, the window may have been closed: the player is led back to it.
        const Handle<Node> button = BGMgr::get().getRegedObj(TGR_TASK_WINDOW_FINISH_BUTTON);
        if (!button || !button->isRunning()) return guideClickTaskBtn();
        pointAtFinishButton();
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

void GuideStep_getTaskAward::endTheClaims() {
    off(EVT_TGR_UI);
    off(EVT_TASK_COMPLETED);
    off(EVT_TASK_AWARD_SHOW_COMPLETED);
    guideColseWindow();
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
