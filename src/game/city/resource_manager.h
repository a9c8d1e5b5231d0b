#pragma once

#include "base/event.h"
#include "base/scheduler.h"
#include "base/time_utils.h"

namespace morvask {

/// Grows the five resources between the server's updates, and announces every change of them.
class ResourceManager : public Manager<ResourceManager> {
public:
    static constexpr Event<> EVT_TYPE_RESOURCE_REFRESH{"evt_type_resource_refresh"};

    void refresh() { dispatchEvent(EVT_TYPE_RESOURCE_REFRESH); }

    void startUpdateCheck();
    void stopUpdateCheck() { timer_.stop(); }

    /// Credits at once the growth steps that are due up to that time, before work that ended then changes the city.
    void growUntil(Seconds time);

    /// Before a reply or push of the server changes what the city holds or what it grows by: credits at once every
    /// growth step that is due, which the server counted before it handled the request. Does nothing outside a reply
    /// or push, nor while it credits.
    static void beforeServerChange();
    /// After the server has told the amounts with the time up to which it grew them. A change that comes with them,
    /// before the timer's next look, starts from there: nothing more is credited ahead of it, since a step that the
    /// client's clock has passed may not have come by the server's when it handled the request.
    static void afterServerTold();

private:
    /// At most one minute's growth, so a backlog is caught up at a minute a second.
    void grow();
    bool isStepDue() const;
    /// One minute's growth, with the city as it stood at the step's time: the timed work that ended before it is
    /// applied first, and the boosts that ran then count.
    void creditStep();

    Timer timer_;
    bool isCatchingUp_ = false;
    bool isToldByServer_ = false;
};

}  // namespace morvask
