#include "ui/lists/recycle_list.h"

#include "engine/scene/rel.h"

#include <algorithm>

namespace morvask {

namespace {

/// How far the rows reach beyond the view.
constexpr double kBuffer = 300;

}  // namespace

RecycledRows::RecycledRows(Size size) : ScrollView{size} {
    // The rows kept beyond the view's edges are not drawn either.
    itemsContainer_ = add<RowHolder>();
    itemsContainer_->setPosition({0, size.height});
    addScrollListener({this, &RecycledRows::fill});
}

void RecycledRows::updateView() {
    for (const auto& row : std::exchange(rows_, {})) recycle(row);
    firstIndex_ = 0;
    calcHeight();
    fill();
}

void RecycledRows::jumpToEnd() {
    for (const auto& row : std::exchange(rows_, {})) recycle(row);
    firstIndex_ = itemCount();
    if (firstIndex_ == 0) return calcHeight();
    // The last row at the view's top and rows above it, then the whole moved down to the view's bottom.
    const Handle<Node> last = takeRow(--firstIndex_);
    REL::toOther(H::None, V::Top, last, this);
    rows_.push_back(last);
    const double bottom = last->getBoundingBox().y;
    while (firstIndex_ > 0 && rows_.front()->getBoundingBox().top() - bottom < getHeight() + kBuffer) appendAtTop();
    calcHeight();
    jumpToBottom();
    fill();
}

void RecycledRows::scrollToEnd(double seconds) {
    if (rows_.empty() || endIndex() < itemCount()) return jumpToEnd();
    scrollTo({getInnerContainerPosition().x, 0}, seconds);
}

double RecycledRows::pulledPastEnd() const {
    if (rows_.empty() || endIndex() < itemCount()) return 0;
    return std::max(0.0, getInnerContainerPosition().y);
}

bool RecycledRows::isInSight(int index) const {
    const Handle<Node> row = rowOf(index);
    if (!row) return false;
    // The view, in the coordinates of the rows.
    const double viewBottom = -getInnerContainerPosition().y - itemsContainer_->getPosition().y;
    const Rect box = row->getBoundingBox();
    return box.top() > viewBottom && box.y < viewBottom + getHeight();
}

void RecycledRows::insertedAt(int index) {
    if (index < firstIndex_ && !rows_.empty()) {
        ++firstIndex_;
        return;
    }
    reshowFrom(index);
}

void RecycledRows::removedAt(int index) {
    if (index < firstIndex_ && !rows_.empty()) {
        --firstIndex_;
        return;
    }
    reshowFrom(index);
}

void RecycledRows::reshowFrom(int index) {
    if (rows_.empty()) return updateView();
    index = std::max(index, firstIndex_);
    const double top = index < endIndex() ? rows_[index - firstIndex_]->getBoundingBox().top() : 0;
    while (endIndex() > index) {
        recycle(rows_.back());
        rows_.pop_back();
    }
    if (rows_.empty()) {
        // The first row on show changed: its successor takes its place, or the one before when the list got shorter.
        firstIndex_ = std::min(firstIndex_, itemCount() - 1);
        if (firstIndex_ < 0) return updateView();
        const Handle<Node> row = takeRow(firstIndex_);
        placeTopAt(row, top);
        rows_.push_back(row);
    }
    fill();
    // A list shorter than it was comes back within its range.
    jumpTo(getInnerContainerPosition());
}

Handle<Node> RecycledRows::rowOf(int index) const {
    return index >= firstIndex_ && index < endIndex() ? rows_[index - firstIndex_] : nullptr;
}

void RecycledRows::fill() {
    // The window, in the coordinates of the rows.
    const double viewBottom = -getInnerContainerPosition().y - itemsContainer_->getPosition().y;
    const double bottom = viewBottom - kBuffer;
    const double top = viewBottom + getHeight() + kBuffer;

    while (endIndex() < itemCount() && (rows_.empty() || rows_.back()->getBoundingBox().top() >= bottom))
        appendAtBottom();
    while (firstIndex_ > 0 && !rows_.empty() && rows_.front()->getBoundingBox().y <= top) appendAtTop();
    // The one row beyond each edge stays, or it would come and go at every step. The rows left always reach past the
    // view, also while a finger pulls the list far beyond an end, or the list would snap back to its start.
    const auto spansTheView = [this](const Handle<Node>& first, const Handle<Node>& last) {
        return first->getBoundingBox().top() - last->getBoundingBox().y > getHeight();
    };
    for (; rows_.size() > 1 && rows_[1]->getBoundingBox().y > top && spansTheView(rows_[1], rows_.back());
         ++firstIndex_) {
        recycle(rows_.front());
        rows_.pop_front();
    }
    while (rows_.size() > 1 && rows_.rbegin()[1]->getBoundingBox().top() < bottom &&
           spansTheView(rows_.front(), rows_.rbegin()[1])) {
        recycle(rows_.back());
        rows_.pop_back();
    }
    calcHeight();
}

void RecycledRows::dropLastRow() {
    recycle(rows_.back());
    rows_.pop_back();
    if (rows_.empty()) return updateView();
    calcHeight();
    jumpTo(getInnerContainerPosition());
    fill();
}

void RecycledRows::leftScene() {
    ScrollView::leftScene();
    for (const Handle<Node>& row : std::exchange(pool_, {})) row->removeFromParent();
}

Handle<Node> RecycledRows::takeRow(int index) {
    if (pool_.empty()) pool_.push_back(itemsContainer_->addChild(makeRow()));
    const Handle<Node> row = pool_.back();
    pool_.pop_back();
    showItem(*row, index);
    row->setVisible(true);
    REL::toOther(H::Center, V::None, row, this);
    return row;
}

void RecycledRows::recycle(const Handle<Node>& row) {
    row->setVisible(false);
    // A row that waits to be used again answers to no item's name.
    row->setName({});
    pool_.push_back(row);
}

void RecycledRows::appendAtBottom() {
    const Handle<Node> row = takeRow(endIndex());
    if (rows_.empty()) {
        REL::toOther(H::None, V::Top, row, this);
    } else {
        REL::toOther(H::None, V::Top, row, rows_.back(), 0, rows_.back()->getBoundingBox().height + itemMargin_);
    }
    rows_.push_back(row);
}

void RecycledRows::appendAtTop() {
    const Handle<Node> row = takeRow(--firstIndex_);
    REL::toOther(H::None, V::Bottom, row, rows_.front(), 0, rows_.front()->getBoundingBox().height + itemMargin_);
    rows_.push_front(row);
}

void RecycledRows::placeTopAt(const Handle<Node>& row, double top) {
    row->setPositionY(row->getPosition().y + top - row->getBoundingBox().top());
}

void RecycledRows::calcHeight() {
    const double top = rows_.empty() ? 0 : rows_.front()->getBoundingBox().top();
    const double span = rows_.empty() ? 0 : top - rows_.back()->getBoundingBox().y;
    const double originInView = getInnerContainerPosition().y + itemsContainer_->getPosition().y;

    // The scroll range is only the rows on show. It changes around them while they stay where they are.
    setInnerContainerSize({0, span});
    itemsContainer_->setPositionY(getInnerContainerSize().height - top);
    getInnerContainer()->setPositionY(span > getHeight() ? originInView - itemsContainer_->getPosition().y : 0);
}

}  // namespace morvask
