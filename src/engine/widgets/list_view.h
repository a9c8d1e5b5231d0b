#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace morvask {

/// Where an item that is narrower than its list lies: at the left or top edge, or centred.
enum class ListGravity { Start, Center };

/// A bouncing scroll view that lines up its items, top to bottom or left to right. Every child added is an item, so
/// `list->add<Row>(...)` appends a row, and a row that removes itself closes its gap. Indexes count from 0.
///
/// Items are laid out at each change and once more in the next frame; call `refreshView` after resizing one later.
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    void setDirection(ScrollDirection direction) override;
    void setItemsMargin(double gap);
    double getItemsMargin() const { return gap_; }
    void setGravity(ListGravity gravity);

    void pushBackCustomItem(NodePtr item) { addChild(std::move(item)); }
    void insertCustomItem(NodePtr item, int index);
    /// Nothing happens for an index without an item.
    void removeItem(int index);
    void removeAllItems();

    const std::vector<Handle<Node>>& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Empty for an index without an item.
    Handle<Node> getItem(int index) const;
    std::optional<int> getIndex(const Handle<Node>& item) const;

    void refreshView();

    /// Told in the frame after a list's items changed, once they are laid out; for a tool that follows the screen.
    static inline std::function<void(const ListView&)> itemsLaidOut;

protected:
    void onResize() override;
    void onContentChanged() override;

private:
    void refreshLate();

    std::vector<Handle<Node>> items_;
    double gap_ = 0;
    ListGravity gravity_ = ListGravity::Start;
    ActionId pendingRefresh_{};
};

}  // namespace morvask
