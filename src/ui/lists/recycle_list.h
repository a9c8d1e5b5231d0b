#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace morvask {

/// The part of RecycleList that does not depend on the items' type. Indexes count from 0.
class RecycledRows : public ScrollView {
public:
    /// Rows already placed keep their places.
    void setItemsMargin(double gap) { itemMargin_ = gap; }
    double getItemsMargin() const { return itemMargin_; }

    /// Builds the rows again, from the first item.
    void updateView();
    /// Shows the last item at the bottom of the view.
    void jumpToEnd();
    /// The same, gliding there when the last item's row is near, else at once.
    void scrollToEnd(double seconds);
    /// How far a finger has pulled the list past its last item; 0 while the last item has no row.
    double pulledPastEnd() const;
    /// Whether the item's row shows some of itself within the view; rows kept beyond its edges do not.
    bool isInSight(int index) const;

protected:
    explicit RecycledRows(Size size);

    virtual int itemCount() const = 0;
    virtual NodePtr makeRow() = 0;
    virtual void showItem(Node& row, int index) = 0;

    /// Empty when the item has no row on show.
    Handle<Node> rowOf(int index) const;
    /// Adds and recycles rows until they cover the view and a margin around it.
    void fill();
    /// The last item, which has a row, is about to go.
    void dropLastRow();
    /// An item came in at `index`, or went from there: the rows below it show their items again.
    void insertedAt(int index);
    void removedAt(int index);
    /// Every item may have changed: the rows on show show theirs again, where they stand.
    void reshowFrom(int index);
    /// Spare rows are let go off the scene; new ones are made when they are needed again.
    void leftScene() override;

private:
    int endIndex() const { return firstIndex_ + static_cast<int>(rows_.size()); }
    Handle<Node> takeRow(int index);
    void recycle(const Handle<Node>& row);
    void appendAtBottom();
    void appendAtTop();
    void placeTopAt(const Handle<Node>& row, double top);
    void calcHeight();

    Handle<Node> itemsContainer_;
    /// The rows on show, from the top; the first shows item `firstIndex_`.
    std::deque<Handle<Node>> rows_;
    std::vector<Handle<Node>> pool_;
    int firstIndex_ = 0;
    double itemMargin_ = 4;
};

/// Shows a long vertical list with a few rows that are used again and again. A Row is made without arguments and has
/// `setData(const Item&)`; rows may differ in height. A row holds nothing of its own: whatever it shows comes from its
/// item, so that any row can show any item.
template <class Row, class Item>
class RecycleList : public RecycledRows {
public:
    explicit RecycleList(Size size) : RecycledRows{size} {}

    /// Rows that need arguments are made by this, before any item is shown.
    void setRowMaker(std::function<std::shared_ptr<Row>()> maker) { maker_ = std::move(maker); }

    void setDataList(std::vector<Item> items) {
        dataList_ = std::move(items);
        updateView();
    }
    /// The same, keeping the rows where they stand, as when the items are read again after a change.
    void replaceDataList(std::vector<Item> items) {
        dataList_ = std::move(items);
        reshowFrom(0);
    }
    void insertItemData(int index, Item item) {
        dataList_.insert(dataList_.begin() + index, std::move(item));
        insertedAt(index);
    }
    void removeItemData(int index) {
        dataList_.erase(dataList_.begin() + index);
        removedAt(index);
    }
    const std::vector<Item>& getDataList() const { return dataList_; }

    void pushItemData(Item item) {
        dataList_.push_back(std::move(item));
        fill();
    }

    /// Does nothing unless the last item is on show.
    void popItemData() {
        if (!rowOf(itemCount() - 1)) return;
        dataList_.pop_back();
        dropLastRow();
    }

    /// The row that shows the item of that index; empty when it has none on show.
    Handle<Row> rowAt(int index) const {
        const Handle<Node> row = rowOf(index);
        return row ? Handle<Row>{static_cast<Row*>(row.get())} : Handle<Row>{};
    }

    /// Shows `item` in the row of that index, if it is on show. The list's items stay as they are.
    void updateItemData(int index, const Item& item) {
        if (const auto row = rowOf(index)) static_cast<Row&>(*row).setData(item);
    }

private:
    int itemCount() const override { return static_cast<int>(dataList_.size()); }
    NodePtr makeRow() override {
        if (maker_) return maker_();
        if constexpr (std::is_default_constructible_v<Row>) return make<Row>();
        throw std::logic_error{"a list of rows made with arguments has no row maker"};
    }
    void showItem(Node& row, int index) override { static_cast<Row&>(row).setData(dataList_[index]); }

    std::vector<Item> dataList_;
    std::function<std::shared_ptr<Row>()> maker_;
};

}  // namespace morvask
