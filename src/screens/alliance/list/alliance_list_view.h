#pragma once

#include <deque>

#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "game/alliance/alliance_box.h"
#include "protocol/return_code.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"

namespace morvask {

/// The alliances by rank, fetched a page at a time, with a search by name. Tapping a row shows its details, from
/// which a player without an alliance applies. The pages held are dropped when the view leaves the scene.
class AllianceListView : public Layout {
public:
    /// How far the list must be pulled past its last row to ask for the next page.
    static constexpr double kPullDistance = 15;
    static constexpr double kRowSeconds = 0.1;

    explicit AllianceListView(Size size) : Layout{size} {}

    void searchAlliance(const std::string& text);
    void switch2searchedState(const AllianceRankInfo& found);
    void switch2normalState();
    /// Adds the held rows from `startIndex` on, one at a time, above the load-more row.
    void updateList(int startIndex);
    void loadMore();

    bool isSearched() const { return isSearched_; }
    bool isLoading() const { return isLoading_; }
    bool isUpdating() const { return isUpdating_; }
    Handle<ListView> list() const { return uiAllianceList_; }

private:
    void init() override;
    void onExit() override;
    void addNextRow();
    /// Adds the row of the next index waiting, if the ranking still holds it.
    Handle<Node> addPendingRow();
    /// Whether the row lies wholly below what the list shows.
    bool isBelowTheView(const Node& row) const;
    void pageArrived(ReturnCode state, int startIndex);
    void watchDrag();
    void stopInsertion();
    std::optional<int> loadMorePosition() const;

    bool isLoading_ = false;
    bool isUpdating_ = false;
    bool isSearched_ = false;
    std::deque<int> pending_;
    ActionId insertion_{};
    Handle<Node> loadMoreItem_;
    Handle<InputBox> uiNameInput_;
    Handle<Button> uiCancelSearchButton_;
    Handle<ListView> uiAllianceList_;
};

/// One alliance of the ranking. It keeps its own copy of the row.
class AllianceListItem : public Layout {
public:
    static constexpr Size kSize{600, 72};

    explicit AllianceListItem(AllianceRankInfo data) : Layout{kSize}, data_{std::move(data)} {}

    void setData(const AllianceRankInfo& data);
    const AllianceRankInfo& getData() const { return data_; }
    void updateView();

private:
    void init() override;
    void look();

    AllianceRankInfo data_;
    Handle<XMLLabel> rank_;
    Handle<XMLLabel> name_;
    Handle<XMLLabel> members_;
    Handle<XMLLabel> fight_;
    Handle<Button> look_;
};

/// The row that asks for the next page when tapped.
class LoadMoreItem : public Layout {
public:
    explicit LoadMoreItem(Callback<> tapped) : Layout{AllianceListItem::kSize}, tapped_{std::move(tapped)} {}

private:
    void init() override;

    Callback<> tapped_;
};

namespace list {

/// The details of an alliance of the list. A player without an alliance applies to it, or withdraws, from here.
class AllianceLookCvs : public Layout {
public:
    enum class ApplyState { CanApply = 0, AtLimit = 2, Applied = 1 };

    static constexpr Size kMemberSize{522, 448};
    static constexpr Size kOutsiderSize{522, 518};

    AllianceLookCvs(AllianceRankInfo data, Callback<> changeCallback);

    ApplyState state() const { return state_; }

private:
    void init() override;
    void updateButton();
    void act();
    void detailArrived(ReturnCode state, const std::string& leaderName, const std::string& dec);

    AllianceRankInfo data_;
    Callback<> changeCallback_;
    ApplyState state_ = ApplyState::CanApply;
    Handle<XMLLabel> leader_;
    Handle<XMLTextArea> dec_;
    Handle<Button> action_;
};

}  // namespace list
}  // namespace morvask
