#include "screens/common/guide/bg_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"
#include "game/guide/guide_requests.h"
#include "screens/common/abstract_window.h"
#include "screens/common/guide/guide_scenery.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"
#include "ui/z_order.h"

namespace morvask {

namespace {

[[noreturn]] void throwMissingControl(std::string_view which) {
    throw std::runtime_error{fmt::format("镂空对象不存在:{}", which)};
}

}  // namespace

void guide::offer(Trigger trigger, Handle<Node> control) {
    if (isRunning()) BGMgr::get().regGuideObj(trigger, std::move(control));
}

std::shared_ptr<AbstractGuideStep> guide::runningStep() {
    return isRunning() ? BGMgr::get().runningStep() : nullptr;
}

void guide::log(std::string_view line) {
    logInfo("\t<Guide>: {}", line);
}

void BeginnersGuideMgr::init(int guideIndex) {
    if (!guideIndex_) guideIndex_ = guideIndex;
}

void BeginnersGuideMgr::reset() {
    guideIndex_.reset();
    // With their listeners: a step left behind would save over the one that resumes.
    guideStepIns_.clear();
    lastSaveGuideIndex_ = 0;
    guideTriggers_.clear();
    isSkiping_ = false;
    endDetour();
}

bool BeginnersGuideMgr::isGuide() const {
    return guideIndex_ && hasStepAt(*guideIndex_);
}

void BeginnersGuideMgr::start() {
    if (!guideIndex_ || !hasPlaceAt(*guideIndex_)) return;
    const Step& kind = guideSteps_[*guideIndex_ - 1];
    if (isSkiping_) {
        if (!kind.isNotAllowSkip) return next();
        complete(true);
    }
    if (!kind.make) return;
    guide::log(fmt::format("step {} starts", *guideIndex_));
    const auto step = kind.make();
    guideStepIns_[*guideIndex_] = step;
    step->start();
}

void BeginnersGuideMgr::next() {
    if (!guideIndex_) return;
    // Skipping passes over a position whose step is missing, as over any other it may skip.
    const int following = *guideIndex_ + 1;
    if (!hasStepAt(following) && !(isSkiping_ && hasPlaceAt(following))) return stop();
    ++*guideIndex_;
    start();
}

void BeginnersGuideMgr::stop() {
    guideIndex_ = 0;
    endDetour();
    complete(true);
    if (const auto mask = std::exchange(hollowMask_, nullptr)) {
        mask->removeFromParent();
        mask->releaseAll();
    }
    if (GuideScenery* scenery = GuideScenery::find()) scenery->setHomeBaseMoveEable(true);
    dispatchEvent(EVT_TYPE_GUIDE_COMPLETE);
}

void BeginnersGuideMgr::complete(bool isPrevStep) {
    if (!guideIndex_) return;
    const int position = isPrevStep ? *guideIndex_ : *guideIndex_ + 1;
    if (std::exchange(lastSaveGuideIndex_, position) == position) return;
    guide::log(fmt::format("保存引导索引:\t{}", position));
    exec(SetGuideStepIndexCommand{position});
}

void BeginnersGuideMgr::skip() {
    isSkiping_ = true;
    if (!isGuide()) return;
    const auto position = guideIndex_;
    if (const auto step = runningStep()) step->skip();
    // A step may move on by itself while it cleans up.
    if (guideIndex_ == position) next();
}

std::shared_ptr<AbstractGuideStep> BeginnersGuideMgr::runningStep() const {
    const auto found = guideIndex_ ? guideStepIns_.find(*guideIndex_) : guideStepIns_.end();
    return found == guideStepIns_.end() ? nullptr : found->second;
}

Handle<Node> BeginnersGuideMgr::getRegedObj(guide::Trigger trigger) const {
    const auto found = guideTriggers_.find(trigger);
    Handle<Node> control = found == guideTriggers_.end() ? nullptr : found->second;
    // Each window offers its close key as it is made: once one made later has closed, the key is that of the window
    // on top, where a step that points at the close meant it.
    if (!control && trigger == guide::TGR_WINDOW_CLOSE_BUTTON) return topWindowCloseKey();
    return control;
}

GuideHollowMask& BeginnersGuideMgr::attachedMask() {
    // A mask that was still shown when its scene ended has been cleaned up with it.
    if (!getHollowMask()) hollowMask_ = make<GuideHollowMask>();
    if (!hollowMask_->getParent()) runningScene().addChild(hollowMask_, kGuideMaskOrder);
    return *hollowMask_;
}

void BeginnersGuideMgr::showHollowMask(std::vector<HollowMask::Polygon> areas) {
    guide::log("显示镂空遮罩");
    isMaskOffForDetour_ = false;
    attachedMask().showAreas(std::move(areas));
}

void BeginnersGuideMgr::hideHollowMask() {
    guide::log("隐藏镂空遮罩");
    isMaskOffForDetour_ = false;
    if (getHollowMask()) hollowMask_->detach();
}

void BeginnersGuideMgr::hollowTrigger(guide::Trigger trigger, GuidePointer pointer) {
    const Handle<Node> control = getRegedObj(trigger);
    if (!control) throwMissingControl(std::to_string(trigger.id));
    isMaskOffForDetour_ = false;
    pointedInto(*control);
    // A page made anew while it is pointed at (a tab shown again, a list refilled) offers its control once more.
    attachedMask().hollowTriggerObj(control, std::move(pointer), [trigger] {
        const BeginnersGuideMgr* manager = BeginnersGuideMgr::find();
        return manager ? manager->getRegedObj(trigger) : Handle<Node>{};
    });
    liftPopUpsBesideThePointer();
}

void BeginnersGuideMgr::hollowTriggerUI(const Handle<Node>& control, GuidePointer pointer) {
    if (!control) throwMissingControl("none");
    isMaskOffForDetour_ = false;
    pointedInto(*control);
    attachedMask().hollowTriggerObj(control, std::move(pointer));
    liftPopUpsBesideThePointer();
}

void BeginnersGuideMgr::windowOpened(const std::string& className) {
    fire(guide::EVT_WINDOW_OPEN_AFTER, className);
}

void BeginnersGuideMgr::windowClosing(const std::string& className) {
    fire(guide::EVT_WINDOW_CLOSE_PREV, className);
}

void BeginnersGuideMgr::closeButtonMade(Widget& button) {
    regGuideObj(guide::TGR_WINDOW_CLOSE_BUTTON, &button);
}

void BeginnersGuideMgr::alterButtonMade(Widget& button, bool confirms) {
    regGuideObj(confirms ? guide::TGR_MUI_ALTER_CONFIRM_BUTTON : guide::TGR_MUI_ALTER_CANCEL_BUTTON, &button);
}

void BeginnersGuideMgr::alterButtonReleased(Widget& button) {
    guide::tapped(&button);
}

void BeginnersGuideMgr::popUpShown(Node& popUp) {
    // A frame later: a step that points into a pop-up does so once its screen has reported it.
    nextFrame({this, [this, shown = Handle<Node>{&popUp}] { takeDetour(shown); }});
}

void BeginnersGuideMgr::takeDetour(const Handle<Node>& popUp) {
    // Any pop-up that the veil would cover, whether the step waits for it or not: one that comes up under the veil,
    // as a refusal's message does, lies over the opening or takes every tap beside it, and is never answered.
    const auto* alter = dynamic_cast<const AbstractAlter*>(popUp.get());
    if (!alter || !alter->isRunning() || !alter->isStanding() || !runningStep()) return;
    if (popUp->getLocalZOrder() >= kGuideMaskOrder || !hollowMask_ || !hollowMask_->getParent()) return;
    if (holds(*popUp, hollowMask_->followed().get())) return;
    guide::log("绕行弹窗");
    detourPopUps_.push_back({popUp, popUp->getLocalZOrder()});
    popUp->setLocalZOrder(kGuideDetourOrder);
    if (detourPopUps_.size() == 1) {
        detourDepth_ = WindowManager::getLength();
        detourWatch_.interval({this, &BeginnersGuideMgr::watchDetour}, 0);
    }
    quietFrames_ = 0;
}

void BeginnersGuideMgr::liftPopUpsBesideThePointer() {
    // A pop-up that stood under the veil while the step pointed into it, and still stands now that the step points
    // elsewhere (a price asked for an order that has ended meanwhile), keeps every tap from the opening. A frame
    // later: the tap that led on may be closing it.
    nextFrame({this, [this] {
                   std::vector<Handle<Node>> popUps;
                   for (const NodePtr& child : runningScene().getChildren()) popUps.emplace_back(child.get());
                   for (const Handle<Node>& popUp : popUps) takeDetour(popUp);
               }});
}

bool BeginnersGuideMgr::holds(const Node& popUp, const Node* control) {
    for (const Node* node = control; node; node = node->getParent()) {
        if (node == &popUp) return true;
    }
    return false;
}

void BeginnersGuideMgr::pointedInto(const Node& control) {
    // A window that came up while a pop-up stood above the veil, and that the step points into, is the one the step
    // led to, not one the pop-up led to: the veil stays over it and its close is the step's.
    if (isOnDetour()) {
        const int windows = WindowManager::getLength();
        for (int below = 0; below < windows - detourDepth_; ++below) {
            const Handle<AbstractFullScreenWindow> window = WindowManager::getCurrentWindow(below);
            if (window && holds(*window, &control)) {
                detourDepth_ = windows - below;
                break;
            }
        }
    }
    // A step that points into a pop-up lifted above the veil has it back under the veil, as it would have had it
    // from the first.
    const auto lifted = std::ranges::find_if(
        detourPopUps_, [&](const DetourPopUp& detour) { return detour.popUp && holds(*detour.popUp, &control); });
    if (lifted == detourPopUps_.end()) return;
    lifted->popUp->setLocalZOrder(lifted->order);
    detourPopUps_.erase(lifted);
    if (detourPopUps_.empty() && WindowManager::getLength() <= detourDepth_) endDetour();
}

void BeginnersGuideMgr::watchDetour() {
    std::erase_if(detourPopUps_, [](const DetourPopUp& detour) { return !detour.popUp || !detour.popUp->isRunning(); });
    // A window that the pop-up led to lies under the veil, which waits until it has closed.
    if (WindowManager::getLength() > detourDepth_) {
        if (hollowMask_ && hollowMask_->getParent()) {
            hideHollowMask();
            isMaskOffForDetour_ = true;
        }
        quietFrames_ = 0;
        return;
    }
    // A pop-up's answer runs the frame after it has gone, and may open a window or another pop-up.
    constexpr int kSettlingFrames = 3;
    if (!detourPopUps_.empty() || ++quietFrames_ < kSettlingFrames) return;
    const bool wasMaskOff = isMaskOffForDetour_;
    endDetour();
    const auto step = runningStep();
    if (step && step->handles(guide::EVT_GUIDE_DETOUR_ENDED.id)) return void(fire(guide::EVT_GUIDE_DETOUR_ENDED));
    // A step that does not look again after a detour finds the veil as the detour found it, its opening on the same
    // control, or on the way back to it.
    if (wasMaskOff && hollowMask_) attachedMask();
}

void BeginnersGuideMgr::endDetour() {
    detourWatch_.stop();
    detourPopUps_.clear();
    quietFrames_ = 0;
    isMaskOffForDetour_ = false;
}

}  // namespace morvask
