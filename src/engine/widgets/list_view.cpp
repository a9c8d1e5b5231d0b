/*
 * Keeps the inner container's children in display order in items_ and places them in a column or
 * row. A change of children reaches onContentChanged, which brings items_ into line, lays it out
 * and schedules a second layout. The setters and a resize call refreshView directly.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

#include "engine/scene/rel.h"

namespace morvask {

ListView::ListView(Size size, ScrollDirection direction) : ScrollView{size, direction} {
    setBounceEnabled(true);
}

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::setItemsMargin(double gap) {
    gap_ = gap;
    refreshView();
}

void ListView::setGravity(ListGravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::insertCustomItem(NodePtr item, int index) {
    // The item must be in items_ before addChild, or onContentChanged would append it at the end
    // instead of keeping this index.
    items_.insert(items_.begin() + std::clamp(index, 0, getItemCount()), item);
    addChild(std::move(item));
}

void ListView::removeItem(int index) {
    if (const auto item = getItem(index)) item->removeFromParent();
}

void ListView::removeAllItems() {
    removeAllChildren();
    jumpTo({});
}

Handle<Node> ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[index] : nullptr;
}

std::optional<int> ListView::getIndex(const Handle<Node>& item) const {
    const auto found = std::ranges::find(items_, item);
    return found == items_.end() ? std::nullopt : std::optional{static_cast<int>(found - items_.begin())};
}

void ListView::onResize() {
    ScrollView::onResize();
    refreshView();
}

void ListView::onContentChanged() {
    Node& inner = childHost();
    std::erase_if(items_, [&inner](const Handle<Node>& item) { return !item || item->getParent() != &inner; });
    const std::vector<NodePtr>& children = inner.getChildren();
    // Iterators and not a reversed view, which the fuzzing build's Clang cannot compile.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Equal counts mean that no child is missing, so a new child in last place costs one
        // lookup.
        if (items_.size() == children.size()) break;
        if (!getIndex(*child)) items_.emplace_back(*child);
    }
    refreshView();
    // Several changes before the timeout fires share one late refresh, and so one call of
    // itemsLaidOut.
    if (!inner.isActionRunning(pendingRefresh_)) pendingRefresh_ = inner.timeout({this, &ListView::refreshLate}, 0);
}

void ListView::refreshLate() {
    refreshView();
    if (itemsLaidOut) itemsLaidOut(*this);
}

void ListView::refreshView() {
    const bool vertical = getDirection() != ScrollDirection::Horizontal;
    const auto extent = [vertical](const Node& item) {
        return vertical ? item.getHeight() * std::abs(item.getScaleY()) : item.getWidth() * std::abs(item.getScaleX());
    };

    // Starting at minus one gap cancels the gap after the last item: heights 30 and 50 with a gap
    // of 10 give -10 + 40 + 60 = 90.
    double length = -gap_;
    for (const auto& item : items_) length += extent(*item) + gap_;
    // The 0 across the list is raised to the view's own extent by setInnerContainerSize.
    setInnerContainerSize(vertical ? Size{0, length} : Size{length, 0});

    const bool centred = gravity_ == ListGravity::Center;
    double offset = 0;
    for (const auto& item : items_) {
        if (vertical) {
            REL::toParent(centred ? H::Center : H::Left, V::Top, item, 0, offset);
        } else {
            REL::toParent(H::Left, centred ? V::Middle : V::Top, item, offset, 0);
        }
        offset += extent(*item) + gap_;
    }
}

}  // namespace morvask
