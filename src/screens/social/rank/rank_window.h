#pragma once

#include <deque>
#include <set>

#include "engine/widgets/layout.h"
#include "game/rank/rank_manager.h"
#include "screens/common/abstract_window.h"
#include "ui/lists/recycle_list.h"

namespace morvask {

class ImageView;
class SwitchButtonContainer;
class XMLLabel;

/// One line of a leaderboard: a place, a name, a level and a value, or the row that loads more.
class RankItem : public Layout {
public:
    static constexpr Size kSize{616, 72};
    /// What a row shows.
    struct Entry {
        BoardKind kind = BoardKind::Fight;
        std::int64_t place = 0;
        std::string name;
        int level = 0;
        std::int64_t value = 0;
        /// The player's own line, which heads the list.
        bool isOwn = false;
        /// Set for the row that loads more.
        Callback<> loadMore;
    };

    RankItem() : Layout{kSize} {}
    void setData(const Entry& entry);

private:
    void init() override;
    void column(int index, const std::string& text);

    Entry entry_;
    Handle<ImageView> back_;
    Handle<Node> medal_;
    Handle<XMLLabel> columns_[4];
    Handle<XMLLabel> loadMoreLabel_;
};

using RankRows = RecycleList<RankItem, RankItem::Entry>;

/// One board: the player's own line, then the board's rows a page at a time, added one by one, and while the server
/// holds more a row that loads the next page, as does a pull past the end.
class RankBoardView : public Layout {
public:
    RankBoardView(Size size, BoardKind kind) : Layout{size}, kind_{kind} {}

    Handle<RankRows> list() const { return list_; }

private:
    void init() override;
    void onExit() override;
    RankBox& box() const { return RankManager::get().boxOf(kind_); }
    void update();
    /// Takes the rows that wait in the box.
    void take();
    void tick();
    void scrolled();
    /// Of a pull past the end.
    void loadMore();
    /// Of the row that loads more.
    void tapped();
    bool hasLoadMoreRow() const;

    BoardKind kind_;
    Handle<RankRows> list_;
    std::deque<RankItem::Entry> queue_;
    /// The places on show: a page that repeats one does not show it twice.
    std::set<std::int64_t> shown_;
    ActionId ticker_{};
    bool isTicking_ = false;
    bool _isLoading = false;
    bool isPulled_ = false;
};

/// The leaderboards of fight power, campaign stars and honour. Its opener has fetched the first page of power.
class RankWindow : public AbstractWindow {
public:
    explicit RankWindow(int tab = 1) : AbstractWindow{"RankWindow", 1}, tag_{tab < 1 || tab > 3 ? 1 : tab} {}

private:
    void init() override;
    void onExit() override;
    void showTab(int tab);
    void showList(int tab);

    int tag_;
    Handle<SwitchButtonContainer> tabs_;
    Handle<XMLLabel> levelLabel_;
    Handle<XMLLabel> valueLabel_;
    Handle<RankBoardView> views_[3];
    bool asking_[3]{};
};

}  // namespace morvask
