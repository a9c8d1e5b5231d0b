#pragma once

#include <optional>

#include "base/time_utils.h"
#include "screens/common/list_items.h"

namespace morvask {

/// One daily task: start it, speed it up for diamonds, or claim it. While a task of the same list is started the
/// other rows look grey and refuse to start. The row keeps its own countdown and its own view of the end time.
class TaskDailyItem : public ListItem4 {
public:
    enum class State { NotBegin, Begin, End };

    TaskDailyItem(int sid, Seconds endTime);

    /// Builds the row; the list calls it while revealing its rows.
    void initView();
    bool isBuilt() const { return built_; }
    int sid() const { return id_; }
    State state() const { return state_; }

    /// The diamonds that finish a task with so many seconds left.
    static std::int64_t speedUpPrice(double secondsLeft);

private:
    void updateState();
    void switchState(State state);
    void tick();
    void freshSubmitState();
    void onAction();
    void speedEvent();
    void sendSpeedUp();
    void started();
    void claimed();
    void setShine(bool shown);

    int id_;
    Seconds time_;
    State state_ = State::NotBegin;
    bool submitVisible_ = true;
    bool built_ = false;
    /// A speed-up confirmed on the price question, until its request has ended.
    bool speedingUp_ = false;
    std::optional<ActionId> countdown_;
    Handle<Node> shine_;
    /// The speed-up price, on the lower edge of the action button while the task runs.
    Handle<XMLLabel> price_;
};

}  // namespace morvask
