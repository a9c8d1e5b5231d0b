#pragma once

#include <deque>
#include <vector>

#include "base/log_recorder.h"
#include "engine/widgets/scroll_view.h"

namespace morvask {

/// The recorded messages from some level up, the oldest on top. It holds rows only for what is in or near the view,
/// and follows new entries while it is scrolled to the bottom.
class LogList : public ScrollView {
public:
    /// Starts anew with the latest entries of at least that level.
    void showFrom(LogLevel level);

private:
    class Row;

    void init() override;
    void scrolled();
    void entryPushed();

    /// Both are false when the log has no further entry for that end.
    bool addOlder();
    bool addNewer();
    void dropOldest();
    void dropNewest();
    Handle<Row> takeRow(size_t entry);
    /// Stacks the rows and scrolls to `above_`.
    void arrange();

    double below() const { return rowsHeight() - above_ - getHeight(); }
    double rowsHeight() const;

    LogLevel level_ = LOG_LEVEL_ERROR;
    std::deque<Handle<Row>> rows_;
    std::vector<std::shared_ptr<Row>> spareRows_;
    /// The entries that the rows stand for, those filtered out included: from the first up to, not including, the end.
    size_t firstEntry_ = 0;
    size_t endEntry_ = 0;
    /// How much of the rows lies above the view.
    double above_ = 0;
    bool isArranging_ = false;
};

}  // namespace morvask
