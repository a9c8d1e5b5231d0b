/*
 * Shows the alliance ranking page by page, puts a name search's result in the same list, and opens
 * a details window for applying or withdrawing. Arriving pages are read from the model's rList,
 * keyed by an index from 1; updateList queues the new indexes and a repeating timer turns them
 * into rows, then settles the item that loads more. isLoading_ keeps page requests to one at a
 * time, isUpdating_ does the same for the timer, and isSearched_ keeps arriving pages off the
 * screen while a search result is shown.
 */
#include "screens/alliance/list/alliance_list_view.h"

#include <algorithm>

#include "base/string_utils.h"
#include "base/unit_conversion.h"
#include "engine/actions/action.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/alliance/alliance_requests.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/common/held_button.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

using namespace alliance::layout;

using alliance::Column;

/// At least; the row grows to hold its key, which stands taller for its shadow.
constexpr double kSearchRowHeight = 64;
constexpr Size kSearchCaption{150, 50};
constexpr Size kSearchBox{260, 50};
/// The name search takes up to three times the longest name, as Chinese characters count twice there.
constexpr int kSearchLength = 3 * GameCfg::ALLIANCE_NAME_LIMIT.max;
constexpr double kFadeSeconds = 0.5;

// The row's columns, and the header's over them.
constexpr Column kListRankColumn{texts::alliance::kRankColumn, 45, 80};
// Centre x and width within the row: this one spans 90 to 270, and the members column begins at
// 270.
constexpr Column kListNameColumn{texts::alliance::kNameColumn, 180, 180};
constexpr Column kListMembersColumn{texts::alliance::kMembersColumn, 325, 110};
constexpr Column kListPowerColumn{texts::alliance::kPowerColumn, 435, 110};
constexpr Column kListLookColumn{texts::alliance::kLookColumn, 540, 110};
/// A full-size key in the row, its caption as large as the columns' texts.
constexpr Size kLookButton{100, 52};

AllianceRankBox& rankBox() {
    return AllianceManager::get().allianceBox.allianceRankBox;
}

// The ids applied to, as the model holds them. The rows' captions, the details key and the count
// against the limit are all read from here, so they agree after each redraw.
const auto& applied() {
    return AllianceManager::get().allianceBox.appliedAllianceIdList;
}

// Stretches the picture over the parent's present size, so the parent must have its final size
// before this is called.
Handle<Scale9Sprite> addBack(Node& parent, const std::string& frame) {
    const auto back = parent.add<Scale9Sprite>(frame);
    back->setContentSize(parent.getContentSize());
    back->setPosition(parent.getContentSize().centre());
    return back;
}

}  // namespace

// The view

void AllianceListView::init() {
    const Size size = getContentSize();
    // The key keeps within the row: under a strip of tabs the page begins right at the tabs' line.
    const auto search = add<Button>(Language::get(texts::alliance::kSearch), ButtonType::Blue);
    search->setName("allianceSearch");
    // A key 70 high makes the row 70 and sits flush with the top; one 60 high leaves the row at 64
    // and sits 2 below the top.
    const double rowHeight = std::max(kSearchRowHeight, search->getHeight());
    REL::toParent(H::Right, V::Top, search, kMargin, (rowHeight - search->getHeight()) / 2);
    search->onClick(this, [this] { searchAlliance(uiNameInput_->getText()); });
    // The lower edge of the box when centred in the row: in a row of 64 the box of 50 stands 7
    // above the row's bottom. The input's anchor is set to its lower left corner to match.
    const double searchY = size.height - rowHeight + (rowHeight - kSearchBox.height) / 2;
    alliance::addText(*this, Language::get(texts::alliance::kSearchCaption), kSearchCaption, {kMargin, searchY},
                      H::Right);
    uiNameInput_ = add<InputBox>(kSearchBox);
    uiNameInput_->setName("allianceSearchInput");
    uiNameInput_->setMaxLength(kSearchLength);
    uiNameInput_->setAnchorPoint({0, 0});
    uiNameInput_->setPosition({kMargin + kSearchCaption.width + kMargin, searchY});

    const double captionY = size.height - rowHeight - kCaptionHeight;
    const double left = (size.width - AllianceListItem::kSize.width) / 2;
    std::vector<Column> columns{kListRankColumn, kListNameColumn, kListMembersColumn, kListPowerColumn,
                                kListLookColumn};
    // Moves the columns from the row's coordinates to the page's, so that each caption stands over
    // its cells.
    for (Column& column : columns) column.centreX += left;
    alliance::addCaptions(*this, columns, captionY, kCaptionHeight);

    const Size frame{size.width - 2 * kMargin, captionY - kMargin};
    const auto back = add<Scale9Sprite>("canvasBack.png");
    back->setContentSize(frame);
    back->setPosition({size.width / 2, kMargin + frame.height / 2});
    uiAllianceList_ = add<ListView>(Size{AllianceListItem::kSize.width, frame.height - 2 * kMargin});
    uiAllianceList_->setName("allianceList");
    uiAllianceList_->setItemsMargin(alliance::kRowGap);
    uiAllianceList_->setBounceEnabled(true);
    uiAllianceList_->setPosition({left, 2 * kMargin});
    uiAllianceList_->addScrollListener({this, &AllianceListView::watchDrag});

    // A list the model already holds is drawn without a request.
    if (rankBox().rList.empty()) {
        // Set before the request goes out, so a drag on the still empty list cannot ask for a
        // second page meanwhile.
        isLoading_ = true;
        exec(GetAllianceRankListCommand{{.startIndex = 1, .isGetMyApplyList = true}},
             {this, [this](ReturnCode state) { pageArrived(state, 1); }});
    } else {
        updateList(1);
    }
}

void AllianceListView::onExit() {
    // The next opening starts again from the first page; what was applied to stays known.
    rankBox().rList.clear();
}

void AllianceListView::pageArrived(ReturnCode state, int startIndex) {
    // Cleared before the state is looked at, so that a failed page can be asked for again.
    isLoading_ = false;
    if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
    // Under a search the rows wait in the model until the search is cancelled.
    if (!isSearched_) updateList(startIndex);
}

void AllianceListView::updateList(int startIndex) {
    // The highest index held, as the map is ordered. With indexes up to 40 and a start of 21, the
    // loop queues 21 to 40. An empty list queues nothing, yet the timer still runs once to settle
    // the last item.
    const int held = rankBox().rList.empty() ? 0 : rankBox().rList.rbegin()->first;
    for (int index = startIndex; index <= held; ++index) pending_.push_back(index);
    // A run already under way takes the new indexes from the same queue, so a second timer is not
    // needed.
    if (isUpdating_) return;
    isUpdating_ = true;
    // Until the last row is in, a wait for the screen's rest goes on: the rows a finger looks for are still to come.
    insertion_ = uiAllianceList_->interval({this, &AllianceListView::addNextRow}, kRowSeconds);
    countAsStaggered(*uiAllianceList_, insertion_);
}

// One tick of the insertion: it either adds the next row or, with the queue empty, settles the
// item that loads more and stops the timer.
void AllianceListView::addNextRow() {
    if (!pending_.empty()) {
        const Handle<Node> row = addPendingRow();
        // An index that rList does not hold costs one tick and no more, as it has already left the
        // queue.
        if (!row) return;
        row->setOpacity(0);
        row->runAction(act::fadeIn(kFadeSeconds));
        // Below the view nobody sees the rows come: the rest come at once, and the next tick ends the insertion.
        while (!pending_.empty() && isBelowTheView(*row)) addPendingRow();
        return;
    }
    // Once everything is read the item goes; until then it is added a single time and stays
    // through later pages.
    if (rankBox().isReadEnd) {
        if (loadMoreItem_) loadMoreItem_->removeFromParent();
        loadMoreItem_ = nullptr;
    } else if (!loadMoreItem_) {
        loadMoreItem_ = uiAllianceList_->add<LoadMoreItem>(Callback<>{this, &AllianceListView::loadMore});
    }
    stopInsertion();
    logButtonsOfList(*uiAllianceList_);
}

// Ends a finished run and also breaks off one in progress. Dropping the queue keeps ranked rows
// out of a search result, and isUpdating_ must be released or updateList would go on queuing
// without starting a timer.
void AllianceListView::stopInsertion() {
    uiAllianceList_->stopAction(insertion_);
    pending_.clear();
    isUpdating_ = false;
}

Handle<Node> AllianceListView::addPendingRow() {
    const int index = pending_.front();
    // Taken off before the lookup, so a missing index cannot hold up the ones behind it.
    pending_.pop_front();
    const auto found = rankBox().rList.find(index);
    if (found == rankBox().rList.end()) return nullptr;
    const auto row = make<AllianceListItem>(found->second);
    // New rows go in at the place of the item that loads more, which pushes it down and keeps it
    // last: with the item at 20, the row takes 20 and the item moves to 21.
    if (const auto position = loadMorePosition()) {
        uiAllianceList_->insertCustomItem(row, *position);
    } else {
        uiAllianceList_->pushBackCustomItem(row);
    }
    return row;
}

bool AllianceListView::isBelowTheView(const Node& row) const {
    // The view's lower edge, seen from inside the container, is the container's y negated. With
    // the container at -900 that edge is at 900, so a row whose top is at 850 lies out of sight.
    return row.getBoundingBox().top() < -uiAllianceList_->getInnerContainerPosition().y;
}

std::optional<int> AllianceListView::loadMorePosition() const {
    // Empty when there is no such item or the list does not hold it; the row is then appended.
    return loadMoreItem_ ? uiAllianceList_->getIndex(loadMoreItem_) : std::nullopt;
}

void AllianceListView::loadMore() {
    // Both the item's tap and the drag end up here, and a single pull can report many scroll
    // steps, so repeats are turned away in this one place.
    if (isLoading_ || rankBox().isReadEnd) return;
    isLoading_ = true;
    // Continues after the highest index held: 20 gives 21. The same number goes to pageArrived, so
    // only the new rows are queued.
    const int start = rankBox().rList.empty() ? 1 : rankBox().rList.rbegin()->first + 1;
    exec(GetAllianceRankListCommand{{.startIndex = start, .isGetMyApplyList = true}},
         {this, [this, start](ReturnCode state) { pageArrived(state, start); }});
}

void AllianceListView::watchDrag() {
    if (isSearched_ || isUpdating_) return;
    // At its end the list has its container at y 0; only pulling further, which the bounce allows,
    // lifts it above that.
    if (uiAllianceList_->getInnerContainerPosition().y >= kPullDistance) loadMore();
}

void AllianceListView::searchAlliance(const std::string& text) {
    // Trimming serves only to detect a blank entry; the name is sent as typed.
    if (trim(text).empty()) return MUIPop::message(Language::get(texts::alliance::kEnterAName));
    exec(SearchAllianceCommand{{.allianceName = text}},
         {this, [this](ReturnCode state, const protocol::SearchAlliance::Reply& reply) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              // The request can succeed without a match. The list then stays as it was.
              if (!reply.value) return MUIPop::message(Language::get(texts::alliance::kNoSuchAlliance));
              switch2searchedState({*reply.value});
          }});
}

void AllianceListView::switch2searchedState(const AllianceRankInfo& found) {
    // Has to come before the list is emptied, or the next tick would add a ranked row under the
    // result.
    stopInsertion();
    isSearched_ = true;
    // Built at the first search and afterwards only hidden and shown again.
    if (!uiCancelSearchButton_) {
        uiCancelSearchButton_ = add<Button>("", "alterCoseButton_normal.png");
        uiCancelSearchButton_->setName("allianceCancelSearch");
        uiCancelSearchButton_->setScale(0.7);
        REL::toOther(H::Right, V::Middle, uiCancelSearchButton_, uiNameInput_, -4, 0);
        uiCancelSearchButton_->onClick(this, &AllianceListView::switch2normalState);
    }
    uiCancelSearchButton_->setVisible(true);
    // The item goes with the others in removeAllItems. Dropping the handle lets a later insertion
    // create a new one instead of taking the old one to be still in place.
    loadMoreItem_ = nullptr;
    uiAllianceList_->removeAllItems();
    uiAllianceList_->add<AllianceListItem>(found);
}

void AllianceListView::switch2normalState() {
    isSearched_ = false;
    if (uiCancelSearchButton_) uiCancelSearchButton_->setVisible(false);
    stopInsertion();
    loadMoreItem_ = nullptr;
    uiAllianceList_->removeAllItems();
    // Starts over from index 1 with all that the model holds, including a page that arrived during
    // the search.
    updateList(1);
}

// A row

void AllianceListItem::init() {
    setName("alliance" + std::to_string(alliance::idNumber(data_.id)));
    addBack(*this, "itemBack.png");
    // Columns give a centre, labels a left edge: the name's 180 with a width of 180 starts at 90.
    const auto cell = [this](const Column& column) {
        return alliance::addText(*this, "", {column.width, getHeight()}, {column.centreX - column.width / 2, 0});
    };
    rank_ = cell(kListRankColumn);
    name_ = cell(kListNameColumn);
    members_ = cell(kListMembersColumn);
    fight_ = cell(kListPowerColumn);
    look_ =
        add<Button>(Language::get(texts::alliance::kView), "bigButton_blue_normal.png", "bigButton_general_down.png");
    look_->setName("allianceLook");
    look_->setCapInsets(Stretch::Nine);
    look_->setContentSize(kLookButton);
    look_->uiText()->setCssStyle(CssStyles::default24);
    look_->setPosition({kListLookColumn.centreX, getHeight() / 2});
    look_->onClick(this, &AllianceListItem::look);
    updateView();
}

void AllianceListItem::setData(const AllianceRankInfo& data) {
    if (data.id == data_.id && data.rank == data_.rank && data.name == data_.name &&
        data.memberCount == data_.memberCount && data.fight == data_.fight && data.level == data_.level)
        return;
    data_ = data;
    updateView();
}

void AllianceListItem::updateView() {
    rank_->setString(std::to_string(data_.rank));
    alliance::showName(*name_, data_.name);
    members_->setString(Language::get(texts::alliance::kOfLimit, data_.memberCount, data_.memberLimit));
    fight_->setString(UnitConversion::unitTrans(static_cast<double>(data_.fight)));
    // Only a player without an alliance sees the applied mark. It changes the caption alone; the
    // tap opens the details either way.
    const bool hasApplied = !alliance::isMember() && applied().contains(data_.id);
    look_->setString(Language::get(hasApplied ? texts::alliance::kApplied : texts::alliance::kView));
}

void AllianceListItem::look() {
    // The window calls updateView after an application is sent or withdrawn, so that this row's
    // caption follows.
    alliance::showContent(make<list::AllianceLookCvs>(data_, Callback<>{this, &AllianceListItem::updateView}),
                          Language::get(texts::alliance::kDetailsTitle), alliance::windowOf(*this));
}

void LoadMoreItem::init() {
    setName("allianceLoadMore");
    addBack(*this, "itemBack.png");
    alliance::addText(*this, Language::get(texts::alliance::kLoadMore), getContentSize(), {0, 0});
    // The whole item is the key. Tapping it again while a page is on its way does nothing, as
    // loadMore checks for that.
    onClick(tapped_);
}

// The details

namespace list {

// The window's size depends on membership because a member gets no key at the bottom. The base
// class needs it before init runs, so it is settled here.
AllianceLookCvs::AllianceLookCvs(AllianceRankInfo data, Callback<> changeCallback)
    : Layout{alliance::isMember() ? kMemberSize : kOutsiderSize},
      data_{std::move(data)},
      changeCallback_{std::move(changeCallback)} {}

void AllianceLookCvs::init() {
    setName("allianceLookCvs");
    setTouchEnabled(true);
    const double left = kCanvasInset;
    // The lower edge of the first line. Each block below lowers it by its own height, so a line
    // added in between shifts everything after it.
    double y = getHeight() - kCanvasInset - kLineHeight;
    const Size half{kHalfWidth, kLineHeight};
    alliance::addText(*this, Language::get(texts::alliance::kDetailName, alliance::typed(data_.name)), half, {left, y},
                      H::Left);
    alliance::addText(*this, Language::get(texts::alliance::kDetailLevel, data_.level), half, {left + kHalfWidth, y},
                      H::Left);
    y -= kLineHeight;
    alliance::addText(*this, Language::get(texts::alliance::kDetailMembers, data_.memberCount, data_.memberLimit), half,
                      {left, y}, H::Left);
    alliance::addText(*this, Language::get(texts::alliance::kDetailRank, data_.rank), half, {left + kHalfWidth, y},
                      H::Left);
    y -= kLineHeight;
    // The line stands with an empty name until detailArrived fills in the leader and the
    // declaration together.
    leader_ = alliance::addText(*this, Language::get(texts::alliance::kDetailLeader, ""), {2 * kHalfWidth, kLineHeight},
                                {left, y}, H::Left);
    leader_->setName("allianceLeader");
    y -= kLineHeight;
    alliance::addText(*this, Language::get(texts::alliance::kDetailDeclaration), half, {left, y}, H::Left);
    y -= kDeclarationFrame.height + kTextInset;
    const auto frame = add<Scale9Sprite>("inputBoxBack.png");
    frame->setContentSize(kDeclarationFrame);
    frame->setPosition({getWidth() / 2, y + kDeclarationFrame.height / 2});
    dec_ = add<XMLTextArea>("", CssStyles::default22,
                            Size{kDeclarationFrame.width - 2 * kTextInset, kDeclarationFrame.height - 2 * kTextInset});
    dec_->setName("allianceDeclaration");
    dec_->setPosition({getWidth() / 2 - kDeclarationFrame.width / 2 + kTextInset, y + kTextInset});

    // action_ is created only for a player without an alliance. updateButton uses it unchecked, so
    // it may be called only from here and from the replies to act, which that key alone starts.
    if (!alliance::isMember()) {
        action_ = add<Button>("", "bigButton_green_normal.png", "bigButton_general_down.png");
        action_->setName("allianceApply");
        REL::toParent(H::Center, V::Bottom, action_, 0, kCanvasInset);
        onClickHeld(*action_, {this, &AllianceLookCvs::act});
        updateButton();
    }
    exec(GetAllianceDetailCommand{data_.id}, {this, [this](ReturnCode state, const protocol::AllianceDetail& reply) {
                                                  detailArrived(state, reply.leaderName, reply.dec);
                                              }});
}

void AllianceLookCvs::detailArrived(ReturnCode state, const std::string& leaderName, const std::string& dec) {
    // A failure leaves the window open with the leader and the declaration blank; the rest came
    // from the row.
    if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
    data_.leaderName = leaderName;
    data_.dec = dec;
    leader_->setString(Language::get(texts::alliance::kDetailLeader, alliance::typed(leaderName)));
    dec_->setString(alliance::typed(dec));
}

void AllianceLookCvs::updateButton() {
    state_ = std::ssize(applied()) >= GameCfg::ALLIANCE_MAX_APPLY_LIMIT ? ApplyState::AtLimit : ApplyState::CanApply;
    // Checked last so that it wins over the limit. If the limit were 3 and all three were used,
    // those three alliances would still offer withdrawal, while any other would show the limit.
    if (applied().contains(data_.id)) state_ = ApplyState::Applied;
    const char* caption = state_ == ApplyState::Applied   ? texts::alliance::kWithdraw
                          : state_ == ApplyState::AtLimit ? texts::alliance::kApplyAtLimit
                                                          : texts::alliance::kApply;
    action_->setString(Language::get(caption));
    // Grey is a look here: a tap still explains the limit.
    action_->setIsGray(state_ == ApplyState::AtLimit);
}

void AllianceLookCvs::act() {
    const auto id = data_.id;
    // Copied into the reply's handler, so calling it there does not go through the member.
    const Callback<> changed = changeCallback_;
    // state_ dates from the last updateButton, so a tap does what the caption on the key says.
    switch (state_) {
        case ApplyState::AtLimit:
            return MUIPop::message(
                Language::get(texts::alliance::kTooManyApplications, GameCfg::ALLIANCE_MAX_APPLY_LIMIT));
        case ApplyState::CanApply:
            exec(ApplyJoinAllianceCommand{id},
                 {this, [this, changed](ReturnCode state) {
                      // Nothing is redrawn after a failure: the key keeps its state and can be
                      // tapped again.
                      if (state != ReturnCode::SUCCESS)
                          return MUIPop::message(Language::get(texts::alliance::kApplicationNotSent));
                      alliance::showSuccess(Language::get(texts::alliance::kApplicationSent));
                      // Redraws the row in the list. Both this and updateButton read the model's
                      // applied ids afresh, and closing the window comes after them.
                      changed();
                      updateButton();
                      AbstractAlter::hideAround(*this);
                  }});
            return;
        case ApplyState::Applied:
            exec(CancelApplyJoinAllianceCommand{id},
                 {this, [this, changed](ReturnCode state) {
                      // As with applying, a failure keeps the window and the key as they were.
                      if (state != ReturnCode::SUCCESS)
                          return MUIPop::message(Language::get(texts::alliance::kApplicationNotWithdrawn));
                      alliance::showSuccess(Language::get(texts::alliance::kApplicationWithdrawn));
                      changed();
                      updateButton();
                      AbstractAlter::hideAround(*this);
                  }});
            return;
    }
}

}  // namespace list
}  // namespace morvask
