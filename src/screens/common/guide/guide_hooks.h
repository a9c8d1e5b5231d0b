#pragma once

#include <memory>
#include <string_view>

#include "game/guide_link.h"
#include "screens/common/guide/abstract_guide_step.h"

/// What a screen does for the guide. None of it has any effect while no guide runs. A screen includes its feature's
/// `<feature>_guide.h`, which names its controls and milestones and brings these along.
///
///     guide::offer(guide::TGR_HOMEPAGE_TASK_BUTTON, button);
///     if (guide::tapped(guide::TGR_HOMEPAGE_CHATPER_BUTTON)) return;
///     guide::report(guide::EVT_AIRCRAFT_PRODUCT_STARTED, sid);
namespace morvask::guide {

inline bool isRunning() {
    return GuideLink::isRunning();
}

/// Registers a control when it is built.
void offer(Trigger trigger, Handle<Node> control);

/// The step at the guide's present position once it has been started; null while no guide runs.
std::shared_ptr<AbstractGuideStep> runningStep();

template <class... Args>
Answer report(Milestone<Args...> event, std::type_identity_t<Args>... args) {
    const auto step = runningStep();
    return step ? step->evtHandler(event, args...) : Answer{};
}

/// Leaves it to the guide when `next` runs. Without a guide, or a step that waits for the report, it runs at once.
inline void handOver(Milestone<const Callback<>&> event, const Callback<>& next) {
    const auto step = runningStep();
    if (!step || !step->handles(event.id)) return next();
    step->evtHandler(event, next);
}

/// Reports a tap, ahead of the control's own action.
inline Answer tapped(Trigger trigger, int battleSid = 0) {
    return report(EVT_TGR_UI, {.trigger = trigger, .battleSid = battleSid});
}
inline Answer tapped(Handle<Node> control) {
    return report(EVT_TGR_UI, {.control = std::move(control)});
}

/// Writes a line of the guide to the log.
void log(std::string_view line);

}  // namespace morvask::guide
