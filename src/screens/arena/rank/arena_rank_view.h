#pragma once

#include <optional>

#include "engine/widgets/layout.h"
#include "protocol/arena/arena_records.h"

namespace morvask {

class ListView;

/// One place of the ladder; the first three carry medals.
class ArenaRankItem : public Layout {
public:
    explicit ArenaRankItem(protocol::ArenaRankEntry data) : data_{std::move(data)} {}

    const protocol::ArenaRankEntry& getData() const { return data_; }

private:
    void init() override;
    void updateView();

    protocol::ArenaRankEntry data_;
};

/// The row at the foot of the ladder that loads the next page.
class ArenRankLoadMore : public Layout {
private:
    void init() override;
};

/// The arena window's ranking tab: the ladder's first places, page by page as the player pulls past the end or taps
/// the row that loads more.
class ArenaRankView : public Layout {
public:
    /// The most places loaded and shown.
    static constexpr int RANK_MAX_LENGTH = 100;
    /// A page asks for this many places after its first.
    static constexpr int kPageSpan = 20;

    explicit ArenaRankView(Size size) : Layout{size} {}

private:
    void init() override;
    void onEnter() override;
    void onExit() override;

    /// Adds the held places from `startIndex` (counted from 1) on, one by one; without one the pages were dropped.
    void updateList(std::optional<int> startIndex);
    void loadMore();
    void onScrolled();
    /// After a page's last row: the load-more row where more can come, else none.
    void finishPage();
    /// A new login has emptied the ranking.
    void restart();

    Handle<ListView> uiList_;
    Handle<Node> loadMoreItem_;
    /// The places in the list, the load-more row aside.
    int shownCount_ = 0;
    bool isLoading_ = false;
    bool isUpdating_ = false;
};

}  // namespace morvask
