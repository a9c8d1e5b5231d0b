#pragma once

#include "base/event.h"
#include "protocol/activities/activity_sids.h"

namespace morvask {

/// One activity, open or not. ActivityManager owns it for the whole run. It raises its own events, so a listener hears
/// of this activity only.
class AbstractActivityInfo : public Owner, public EventDispatcher {
public:
    /// From every `setOpenValue`, also when the value stays the same.
    static constexpr Event<> EVT_ACTIVTIY_OPENVALUE_REFRESH{"evt_activity_openvalue_refresh"};
    /// The answer of `judgeHomePage` may have changed.
    static constexpr Event<> EVT_ACTIVTIY_HOMEPAGE_TAG_REFRESH{"evt_activity_homepage_tag_refresh"};

    explicit AbstractActivityInfo(int sid) : sid_{sid} {}

    int getSid() const { return sid_; }
    ActivityKind kind() const { return activityKindOf(sid_); }

    bool getOpenValue() const { return openValue_; }
    void setOpenValue(bool isOpen) {
        openValue_ = isOpen;
        dispatchEvent(EVT_ACTIVTIY_OPENVALUE_REFRESH);
    }

    /// Whether it wants a red dot.
    virtual bool judgeHomePage() const { return false; }
    void refreshState() { dispatchEvent(EVT_ACTIVTIY_HOMEPAGE_TAG_REFRESH); }

private:
    int sid_;
    bool openValue_ = false;
};

}  // namespace morvask
