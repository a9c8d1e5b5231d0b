#include "screens/common/controls_log.h"

#include "base/log.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/widgets/scroll_view.h"
#include "net/request_layer.h"
#include "screens/common/home_page_link.h"
#include "screens/common/staggered_fill.h"
#include "ui/lists/mui_list_tree.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"

namespace morvask {

ControlsLog::ControlsLog() : rested_{TouchDispatcher::releaseCount()}, seen_{rested_} {
    TouchDispatcher::logsReleases = true;
    ListView::itemsLaidOut = [](const ListView& list) {
        if (list.getItemCount() > 0 && !isStaggering(&list)) logButtonsOfList(list);
    };
    RequestLane::requestSent = [](ChannelIds channel, bool isBackground) {
        logInfo("<RequestLane>: a {}request on channel {} is sent", isBackground ? "background " : "",
                static_cast<int>(channel));
    };
    frames_.interval({this, &ControlsLog::everyFrame}, 0);
}

ControlsLog::~ControlsLog() {
    TouchDispatcher::logsReleases = false;
    ListView::itemsLaidOut = nullptr;
    RequestLane::requestSent = nullptr;
}

bool ControlsLog::isBusy() {
    const Scene* scene = Director::get().getRunningScene();
    const HomePageLink* home = HomePageLink::find();
    return RequestLane::foregroundWaiting() > 0 || WindowManager::isInMotion() || isStaggering() ||
           (home && home->isOpeningBuilding()) || awaitsActions() || ScrollView::anyMovesByItself() ||
           RootNode::anyFolds() || (scene && AbstractAlter::isInMotionUnder(*scene));
}

void ControlsLog::everyFrame() {
    const std::uint64_t released = TouchDispatcher::releaseCount();
    if (released == rested_) return;
    if (released != seen_) {
        seen_ = released;
        quietFrames_ = framesSinceRelease_ = 0;
    }
    ++framesSinceRelease_;
    quietFrames_ = isBusy() ? 0 : quietFrames_ + 1;
    if (quietFrames_ < kQuietFrames || framesSinceRelease_ < kShortestRestFrames) return;
    rested_ = released;
    // While a field holds the keyboard the controls stand as before it took it, under its mask: a player gives the
    // keyboard back before tapping them, and the places logged last still hold.
    const Scene* scene = Director::get().keyboard().focused() ? nullptr : Director::get().getRunningScene();
    const HomePageLink* home = HomePageLink::find();
    if (home && scene && WindowManager::getLength() == 0 && !AbstractAlter::isShownUnder(*scene)) {
        home->logControls();
    }
    // In a window with nothing over it, where its controls now stand: a row folded out, a row gone or a list that
    // glided moves them.
    if (const auto top = WindowManager::getCurrentWindow(); top && scene && !AbstractAlter::isShownUnder(*scene)) {
        WindowManager::logControls(*top);
    }
    // And with a pop-up over all, where the front one's controls now stand: a button that a choice made available,
    // a row that a tap folded out.
    if (const AbstractAlter* front = scene ? AbstractAlter::frontUnder(*scene) : nullptr) front->logControls();
    logInfo("<Touch>: tap {} comes to rest", released);
}

}  // namespace morvask
