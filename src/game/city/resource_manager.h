#pragma once

#include "base/event.h"
#include "base/scheduler.h"

namespace morvask {

/// Grows the five resources between the server's updates, and announces every change of them.
class ResourceManager : public Manager<ResourceManager> {
public:
    static constexpr Event<> EVT_TYPE_RESOURCE_REFRESH{"evt_type_resource_refresh"};

    void refresh() { dispatchEvent(EVT_TYPE_RESOURCE_REFRESH); }

    void startUpdateCheck();
    void stopUpdateCheck() { timer_.stop(); }

private:
    /// At most one minute's growth, so a backlog is caught up at a minute a second.
    void grow();

    Timer timer_;
};

}  // namespace morvask
