/*
 * Shows the recorder's entries from a chosen level up, with row nodes only for those in or near
 * the view. The rows cover the entries from firstEntry_ up to but not including endEntry_, and
 * above_ is the height of the row content hidden above the view. showFrom starts at the newest
 * entries, scrolled and entryPushed move the range, and arrange turns it into positions. Dropped
 * rows wait in spareRows_ for reuse.
 */
#include "screens/log/log_list.h"

#include "engine/nodes/label.h"

namespace morvask {
namespace {

constexpr int kInitialRows = 11;
/// Rows are kept this far above and below the view.
constexpr double kWindowMargin = 300;
constexpr double kBottomTolerance = 10;
constexpr double kRowGap = 4;
constexpr double kRowPadding = 2;
constexpr Color kListColor{0, 0, 0, 100};

const std::deque<LogItem>& entries() {
    return LogRecorder::get().items();
}

std::optional<Color> backgroundFor(LogLevel level) {
    if (level >= LOG_LEVEL_ERROR) return Color{255, 0, 0, 100};
    if (level == LOG_LEVEL_WARNING) return Color{255, 255, 0, 100};
    return std::nullopt;
}

}  // namespace

class LogList::Row : public Layout {
public:
    // The height is read only after width and text are set: a width of 400 leaves the label 396,
    // and a label 20 high makes a row of 24 with a pitch of 28.
    void show(size_t entry, double width) {
        entry_ = entry;
        label_->setDimensions({width - 2 * kRowPadding, 0});
        label_->setString(entries()[entry].message);
        setContentSize({width, label_->getHeight() + 2 * kRowPadding});
        label_->setPosition(getContentSize().centre());
        setBackGroundColor(backgroundFor(entries()[entry].level));
    }

    size_t entry() const { return entry_; }
    double pitch() const { return getHeight() + kRowGap; }

private:
    Handle<Label> label_ = add<Label>();
    size_t entry_ = 0;
};

void LogList::init() {
    setBounceEnabled(true);
    setBackGroundColor(kListColor);
    addScrollListener({this, &LogList::scrolled});
    listen(LogRecorder::get(), LogRecorder::EVT_PUSH, &LogList::entryPushed);
}

void LogList::showFrom(LogLevel level) {
    level_ = level;
    while (!rows_.empty()) dropNewest();
    // An empty range at the log's end, from which addOlder walks back.
    firstEntry_ = endEntry_ = entries().size();
    for (int count = 0; count < kInitialRows && addOlder();) ++count;
    // Replaces what addOlder summed up, so that the view stands at the bottom.
    above_ = std::max(0.0, rowsHeight() - getHeight());
    arrange();
}

void LogList::scrolled() {
    if (isArranging_ || rows_.empty()) return;
    // The inverse of arrange: an inner height of 1000 at y -100 in a view 400 high has 500 hidden
    // above.
    above_ = getInnerContainerPosition().y + getInnerContainerSize().height - getHeight();
    // A row goes only if more than the margin remains without it, so the adding loops do not fetch
    // it straight back: with 320 above, a row of pitch 30 stays, as 290 would be left.
    const std::pair before{firstEntry_, endEntry_};
    while (rows_.size() > 1 && above_ - rows_.front()->pitch() > kWindowMargin) dropOldest();
    while (rows_.size() > 1 && below() - rows_.back()->pitch() > kWindowMargin) dropNewest();
    while (above_ < kWindowMargin && addOlder()) continue;
    while (below() < kWindowMargin && addNewer()) continue;
    if (before != std::pair{firstEntry_, endEntry_}) arrange();
}

void LogList::entryPushed() {
    const bool wasAtBottom = below() <= kBottomTolerance;
    // Far from the bottom, endEntry_ stays put and scrolled reaches the entry later.
    if (below() >= kWindowMargin || !addNewer()) return;
    if (wasAtBottom) above_ = std::max(0.0, rowsHeight() - getHeight());
    while (above_ - rows_.front()->pitch() > kWindowMargin) dropOldest();
    arrange();
}

bool LogList::addOlder() {
    while (firstEntry_ > 0) {
        if (entries()[--firstEntry_].level < level_) continue;
        rows_.push_front(takeRow(firstEntry_));
        // The new row lies above the view, so adding its pitch keeps the visible rows in place.
        above_ += rows_.front()->pitch();
        return true;
    }
    return false;
}

bool LogList::addNewer() {
    while (endEntry_ < entries().size()) {
        if (entries()[endEntry_++].level < level_) continue;
        rows_.push_back(takeRow(endEntry_ - 1));
        return true;
    }
    return false;
}

void LogList::dropOldest() {
    // Just past the dropped row, so that addOlder meets its entry first.
    firstEntry_ = rows_.front()->entry() + 1;
    above_ -= rows_.front()->pitch();
    spareRows_.push_back(std::static_pointer_cast<Row>(rows_.front()->detach()));
    rows_.pop_front();
}

void LogList::dropNewest() {
    endEntry_ = rows_.back()->entry();
    spareRows_.push_back(std::static_pointer_cast<Row>(rows_.back()->detach()));
    rows_.pop_back();
}

Handle<LogList::Row> LogList::takeRow(size_t entry) {
    if (spareRows_.empty()) spareRows_.push_back(make<Row>());
    const Handle<Row> row = addChild(std::move(spareRows_.back()));
    // Removes the slot that the move has emptied.
    spareRows_.pop_back();
    row->show(entry, getWidth());
    return row;
}

void LogList::arrange() {
    // Keeps scrolled from acting while size and position do not match yet.
    isArranging_ = true;
    const double height = std::max(rowsHeight(), getHeight());
    setInnerContainerSize({getWidth(), height});
    double top = height;
    for (const Handle<Row>& row : rows_) {
        row->setPositionY(top - row->getHeight());
        top -= row->pitch();
    }
    setInnerContainerPosition({0, getHeight() - height + above_});
    isArranging_ = false;
}

// Leaves out the gap after the last row: three rows of pitch 28 give 80, none give 0.
double LogList::rowsHeight() const {
    double height = 0;
    for (const Handle<Row>& row : rows_) height += row->pitch();
    return std::max(0.0, height - kRowGap);
}

}  // namespace morvask
