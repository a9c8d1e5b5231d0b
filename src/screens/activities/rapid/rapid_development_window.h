#pragma once

#include "game/activities/dynamic_activities.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class ListView;

/// A shortcut to where one of the shortened actions starts: 1 the build queues, 2 production, 3 research.
class RapidDevelopmentItem : public Layout {
public:
    static constexpr Size kSize{622, 140};

    explicit RapidDevelopmentItem(int tag) : Layout{kSize}, tag_{tag} {}

private:
    void init() override;
    void go();

    int tag_;
};

/// While the activity runs, building, research and production take less time; this says so and leads there.
class RapidDevelopmentWindow : public AbstractWindow {
public:
    explicit RapidDevelopmentWindow(RapidDevelopmentInfo& info)
        : AbstractWindow{"RapidDevelopmentWindow", 1}, info_{info} {}

    RapidDevelopmentInfo& info() const { return info_; }

private:
    void init() override;
    void closeSelf();

    RapidDevelopmentInfo& info_;
};

}  // namespace morvask
