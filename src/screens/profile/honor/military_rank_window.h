#pragma once

#include "screens/common/abstract_window.h"

namespace morvask {

class PageView;

/// The military ranks: the rules on one page, the table of every rank on the other, turned by a swipe or the arrows.
class MilitaryRankWindow : public AbstractWindow {
public:
    MilitaryRankWindow() : AbstractWindow{"MilitaryRankWindow", 2} {}

    /// 0 for the rules, 1 for the table.
    int pageIndex() const { return index_; }
    void refreshData();

private:
    void init() override;

    Handle<PageView> pages_;
    Handle<Button> left_;
    Handle<Button> right_;
    int index_ = 0;
};

/// The rules of the ranks.
class MilitaryRankFirstPage : public Layout {
public:
    explicit MilitaryRankFirstPage(Size size) : Layout{size} {}

private:
    void init() override;
};

/// Every rank, the highest first, with the honour it needs, its daily medals and how many may hold it.
class MilitaryRankSecondPage : public Layout {
public:
    explicit MilitaryRankSecondPage(Size size) : Layout{size} {}

private:
    void init() override;
};

}  // namespace morvask
