/*
 * Shows the arena ranking page by page, loading more when the list is pulled past its end or its
 * last row is tapped. loadMore asks for the places after those the model holds, and the rank data
 * event leads to updateList, which adds rows for the places not yet shown. finishPage then decides
 * whether a load-more row belongs at the end. isLoading_ covers the request and isUpdating_ the
 * adding of rows, and shownCount_ tells how many places have a row. A reset of the model clears
 * all three and starts from the first page.
 */
#include "screens/arena/rank/arena_rank_view.h"

#include "base/markup_escape.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "screens/arena/arena_columns.h"
#include "screens/arena/arena_texts.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr char kPlaceBack[] = "rankBack.png";
constexpr double kPlaceLeft = 10;
// Used for the caption bar and for the places alike, so a change here moves the headings together
// with the values.
constexpr arena::ColumnWidths kPlaceColumns{120, 240, 254};
constexpr double kPlaceHeight = 40;
constexpr double kCaptionInset = 4;
constexpr double kRankListGap = 2;
constexpr double kRankListBottom = 2;
/// How far past its end the list is pulled before the next page loads.
constexpr double kPullToLoad = 15;

// The medal is null for a place that shows its number instead. The style is a reference, so it has
// to be bound to a style that outlives this struct.
struct PlaceLook {
    const char* medal;
    const char* back;
    const CssStyle& style;
};

PlaceLook lookOf(int rank) {
    switch (rank) {
        case 1: return {"LV1.png", "rankFirst.png", CssStyles::rank2};
        case 2: return {"LV2.png", "rankSecond.png", CssStyles::rank3};
        case 3: return {"LV3.png", "rankThree.png", CssStyles::rank4};
        default: return {nullptr, kPlaceBack, CssStyles::default24};
    }
}

void addPlaceColumns(Node& row, const arena::ColumnTexts& texts, const CssStyle& style) {
    arena::addColumns(row, texts, kPlaceColumns, style, kPlaceLeft, kPlaceHeight);
}

}  // namespace

void ArenaRankItem::init() {
    setName("place" + std::to_string(data_.rank));
    updateView();
}

void ArenaRankItem::updateView() {
    // Everything is built anew below, so a repeated call does not double the row's children.
    removeAllChildren();
    const PlaceLook look = lookOf(data_.rank);
    const auto back = add<ImageView>(look.back);
    setContentSize(back->getContentSize());
    REL::relParent(back);
    addPlaceColumns(*this,
                    {data_.rank > 0 ? std::to_string(data_.rank) : "-", XMLDecoder::escape(data_.playerName),
                     std::to_string(data_.playerLv)},
                    look.style);
    if (look.medal) {
        // The medal takes the place of the number, which must already have been added by the
        // columns above. Its centre is that of the first column: 10 + 120 / 2 = 70.
        child("rank")->setVisible(false);
        const auto medal = add<Sprite>(look.medal);
        medal->setPosition({kPlaceLeft + kPlaceColumns[0] / 2, getHeight() / 2});
    }
}

// Has the background of an ordinary place, so it is the same size as those rows. What a tap does
// is set by finishPage, where the row is created.
void ArenRankLoadMore::init() {
    setName("loadMore");
    const auto back = add<ImageView>(kPlaceBack);
    setContentSize(back->getContentSize());
    REL::relParent(back);
    const auto label = add<XMLLabel>(Language::get(texts::arena::kLoadMore), CssStyles::default24, getContentSize(),
                                     H::Center, V::Middle);
    label->updateView();
    setTouchEnabled(true);
}

void ArenaRankView::init() {
    setName("arenaRank");
    const auto bar = add<ImageView>("rankTip.png", Stretch::Nine);
    bar->setContentSize({getWidth() - 2 * kCaptionInset, bar->getHeight()});
    REL::toParent(H::Center, V::Top, bar);
    addPlaceColumns(*bar,
                    {Language::get(texts::arena::kRankColumn), Language::get(texts::arena::kNameColumn),
                     Language::get(texts::arena::kLevelColumn)},
                    CssStyles::itemTitle24);

    // The bar has its final size by now, and the list takes the height that is left beneath it.
    uiList_ = add<ListView>(Size{getWidth(), getHeight() - bar->getHeight() - kRankListBottom});
    uiList_->setName("places");
    uiList_->setItemsMargin(kRankListGap);
    // Loading by pulling depends on this: onScrolled waits for the list to be moved past its end.
    uiList_->setBounceEnabled(true);
    uiList_->setGravity(ListGravity::Center);
    REL::toParent(H::Center, V::Bottom, uiList_, 0, kRankListBottom);
    uiList_->addScrollListener({this, &ArenaRankView::onScrolled});

    // The ranking is emptied by a login whether or not the tab is shown.
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_RESET, &ArenaRankView::restart);
    // Asks for the first page only if the base info is there and no ranking is held. A ranking
    // already in the model is shown by onEnter without a request.
    if (ArenaInfoMgr::get().getBaseInfo() && !ArenaInfoMgr::get().getRankInfo()) loadMore();
}

void ArenaRankView::onEnter() {
    // A page that came while another tab was shown is added now.
    if (!isUpdating_) updateList(shownCount_ + 1);
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_CHANGE_RANK_DATA, &ArenaRankView::updateList);
}

void ArenaRankView::onExit() {
    ArenaInfoMgr::get().removeEventListener(ArenaInfoMgr::EVT_TYPE_CHANGE_RANK_DATA, this);
}

void ArenaRankView::restart() {
    clearList(*uiList_);
    // The row has gone with the cleared list, so the handle is dropped and finishPage can create a
    // new one.
    loadMoreItem_.reset();
    shownCount_ = 0;
    isLoading_ = false;
    isUpdating_ = false;
    // Has to come last, since loadMore returns at once while isLoading_ is set.
    loadMore();
}

void ArenaRankView::onScrolled() {
    // While rows are still being added, a pull asks for nothing.
    if (!isUpdating_ && uiList_->getInnerContainerPosition().y >= kPullToLoad) loadMore();
}

// Scrolling reports many positions during one pull, so isLoading_ lets a single request through at
// a time. Nothing is requested either once the server has marked the end or the maximum length is
// reached.
void ArenaRankView::loadMore() {
    if (isLoading_) return;
    const auto& ranking = ArenaInfoMgr::get().getRankInfo();
    if (ranking && ranking->isReadEnd) return;
    // Places count from 1 and the start follows what the model holds, not what is shown: with 40
    // places held it is 41, and with no ranking it is 1.
    const int start = (ranking ? static_cast<int>(ranking->rankList.size()) : 0) + 1;
    if (start > RANK_MAX_LENGTH) return;
    int end = start + kPageSpan;
    if (end > RANK_MAX_LENGTH + 1) end = RANK_MAX_LENGTH;

    isLoading_ = true;
    exec(GetArenaRankListCommand{{start, end}},
         {this,
          [](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) MUIPop::toast(ErrorCode::getErrInfo(state));
          }},
         // However it ended, a dropped connection too, the next pull may ask again.
         {this, [this](Ending) { isLoading_ = false; }});
}

void ArenaRankView::updateList(std::optional<int> startIndex) {
    const auto& ranking = ArenaInfoMgr::get().getRankInfo();
    // An emptied ranking clears the view and its counters, so that the next page starts at place 1
    // again.
    if (!ranking || ranking->rankList.empty()) {
        clearList(*uiList_);
        loadMoreItem_.reset();
        shownCount_ = 0;
        isUpdating_ = false;
        return;
    }
    // Never goes back to places that already have a row. With 20 shown and a start of 11 it begins
    // at 21, and with 40 held it adds 21 to 40.
    const int first = std::max(startIndex.value_or(1), shownCount_ + 1);
    const int held = std::min(static_cast<int>(ranking->rankList.size()), RANK_MAX_LENGTH);
    if (first > held) return;

    std::vector<RowAdder> rows;
    for (int index = first; index <= held; ++index) {
        // The entry is copied into the adder, so a row that is made later does not depend on the
        // ranking still being there. Place 1 is at index 0.
        rows.emplace_back([this, entry = ranking->rankList[index - 1]] {
            const auto row = make<ArenaRankItem>(entry);
            // New places go in front of the load-more row, which stays last.
            const auto at = loadMoreItem_ ? uiList_->getIndex(loadMoreItem_) : std::nullopt;
            if (at) {
                uiList_->insertCustomItem(row, *at);
            } else {
                uiList_->pushBackCustomItem(row);
            }
            // Counted as each row goes in, not when the page is requested, so the count matches
            // the rows in the list.
            ++shownCount_;
            return Handle<Node>{row};
        });
    }
    // Set before the adding starts, because finishPage clears it when the rows are done.
    isUpdating_ = true;
    appendStaggered(*uiList_, std::move(rows), {this, &ArenaRankView::finishPage});
}

// Runs after the rows of a page are in. The load-more row is created after the first page, kept
// through later ones, and removed once no further place can come.
void ArenaRankView::finishPage() {
    isUpdating_ = false;
    const auto& ranking = ArenaInfoMgr::get().getRankInfo();
    const bool isComplete = !ranking || ranking->isReadEnd || shownCount_ >= RANK_MAX_LENGTH;
    if (isComplete) {
        if (loadMoreItem_) loadMoreItem_->removeFromParent();
        loadMoreItem_.reset();
        return;
    }
    if (loadMoreItem_) return;
    const auto row = uiList_->add<ArenRankLoadMore>();
    row->onClick(this, [this] {
        // A tap is ignored while rows are being added, just as a pull is.
        if (!isUpdating_) loadMore();
    });
    loadMoreItem_ = row;
}

}  // namespace morvask
