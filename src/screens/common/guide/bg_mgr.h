#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/scheduler.h"
#include "game/guide_link.h"
#include "screens/common/guide/abstract_guide_step.h"
#include "screens/common/guide/guide_hollow_mask.h"
#include "screens/common/guide/guide_hooks.h"
#include "ui/windows/window_guide.h"
#include "ui/windows/window_manager.h"

namespace morvask {

/// Runs the beginners' guide: its steps in order, the controls they point at, the mask, and the saved position.
///
/// Positions count from 1. Both 0 and the position after the last step mean that no guide runs; a saved position is the
/// one from which the next login resumes. Screens use the short forms of guide_hooks.h.
class BeginnersGuideMgr final : public Manager<BeginnersGuideMgr>, public GuideLink, public WindowGuide {
public:
    using Manager::find;
    using Manager::get;

    static constexpr Event<> EVT_TYPE_GUIDE_COMPLETE{"evt_type_guide_complete"};

    /// A position of the guide. Without `make` it is not a step, and the guide does not run there.
    struct Step {
        std::function<std::shared_ptr<AbstractGuideStep>()> make;
        /// Skipping the guide still leads through this step.
        bool isNotAllowSkip = false;
    };

    explicit BeginnersGuideMgr(std::vector<Step> steps = {}) : guideSteps_{std::move(steps)} {}
    const std::vector<Step>& steps() const { return guideSteps_; }

    /// Takes the login's position unless there is one: the server's may be ahead of the running step.
    void init(int guideIndex) override;
    /// Forgets the position, the controls and the skipping, for the next login.
    void reset() override;
    bool isGuide() const override;

    /// Starts the step at the present position afresh.
    void start();
    /// Starts the following step, or stops after the last.
    void next();
    void stop();
    /// Saves the following position, or with `isPrevStep` the present one, unless that was the last one saved.
    void complete(bool isPrevStep = false);
    /// Leaves the running step and passes over all that allow it.
    void skip();
    bool getIsSkiping() const { return isSkiping_; }
    /// While a pop-up that the step did not point into stands above the veil, or what it led to.
    bool isOnDetour() const { return detourWatch_.isRunning(); }
    /// While a window that such a pop-up led to stands over those that stood when it came up.
    bool isAwayOnDetour() const { return isOnDetour() && WindowManager::getLength() > detourDepth_; }

    /// The step at the present position, if it has been started.
    std::shared_ptr<AbstractGuideStep> runningStep() const;
    /// Hands a report to the step at the present position, if it has been started.
    template <class... Args>
    guide::Answer fire(guide::Milestone<Args...> event, std::type_identity_t<Args>... args) {
        const auto step = runningStep();
        return step ? step->evtHandler(event, args...) : guide::Answer{};
    }

    /// The latest control of each trigger counts.
    void regGuideObj(guide::Trigger trigger, Handle<Node> control) { guideTriggers_[trigger] = std::move(control); }
    /// Empty when there is none or it is gone.
    Handle<Node> getRegedObj(guide::Trigger trigger) const;

    /// Dims the screen and swallows every touch outside the openings, which are in screen coordinates.
    void showHollowMask(std::vector<HollowMask::Polygon> areas = {});
    void hideHollowMask() override;
    Handle<GuideHollowMask> getHollowMask() const { return hollowMask_; }
    /// Shows the mask with an opening that follows a control. Both throw without one, and change nothing then.
    void hollowTrigger(guide::Trigger trigger, GuidePointer pointer = {});
    void hollowTriggerUI(const Handle<Node>& control, GuidePointer pointer = {});

private:
    void taskCompleted(bool isRewarded) override { fire(guide::EVT_TASK_COMPLETED, isRewarded); }
    void taskAwardShown() override { fire(guide::EVT_TASK_AWARD_SHOW_COMPLETED); }
    void windowOpened(const std::string& className) override;
    void windowClosing(const std::string& className) override;
    void closeButtonMade(Widget& button) override;
    void alterButtonMade(Widget& button, bool confirms) override;
    void alterButtonReleased(Widget& button) override;
    void popUpShown(Node& popUp) override;

    /// Lifts a pop-up that the running step did not point into above the veil. A step that waits for such detours
    /// hears of their end; for any other the veil comes back as it was.
    void takeDetour(const Handle<Node>& popUp);
    /// Lifts the pop-ups under the veil that the new pointer does not lie in.
    void liftPopUpsBesideThePointer();
    /// Puts a lifted pop-up back under the veil once the step points into it, and counts a window that the step
    /// points into as one of those that stood when the detour began.
    void pointedInto(const Node& control);
    static bool holds(const Node& popUp, const Node* control);
    void watchDetour();
    void endDetour();

    bool hasPlaceAt(int position) const { return position >= 1 && position <= std::ssize(guideSteps_); }
    bool hasStepAt(int position) const { return hasPlaceAt(position) && guideSteps_[position - 1].make; }
    GuideHollowMask& attachedMask();

    std::vector<Step> guideSteps_;
    std::map<int, std::shared_ptr<AbstractGuideStep>> guideStepIns_;
    std::optional<int> guideIndex_;
    int lastSaveGuideIndex_ = 0;
    std::shared_ptr<GuideHollowMask> hollowMask_;
    std::map<guide::Trigger, Handle<Node>> guideTriggers_;
    bool isSkiping_ = false;
    struct DetourPopUp {
        Handle<Node> popUp;
        /// Where it stood before it was lifted.
        int order = 0;
    };
    /// The pop-ups lifted above the veil, the windows that stood when the first came up, and the frames since all
    /// have gone.
    std::vector<DetourPopUp> detourPopUps_;
    int detourDepth_ = 0;
    int quietFrames_ = 0;
    /// Whether the veil is down for a window that a detour led to, and nothing else has shown or hidden it since.
    bool isMaskOffForDetour_ = false;
    Timer detourWatch_;
};

using BGMgr = BeginnersGuideMgr;

}  // namespace morvask
