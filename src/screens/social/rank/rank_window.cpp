/*
 * Shows three leaderboards under tabs, each filled row by row rather than at once. Choosing a tab
 * relabels the level and value headers and, except on the first tab, asks for page 1 before its
 * board is built. A board takes the rows waiting in its RankBox into a queue of its own, and a
 * ticker moves them from there into the recycled list. A refresh event brings later pages down the
 * same path, after a pull past the end or a tap on the closing row. The box is shared through
 * RankManager, so the window resets it on exit.
 */
#include "screens/social/rank/rank_window.h"

#include "base/unit_conversion.h"
#include "engine/actions/action.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/honour/honor_manager.h"
#include "game/player/user_info.h"
#include "net/ending_watch.h"
#include "screens/common/actions/activity_command.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

namespace txt = texts::social;

constexpr double kTick = 0.1;
// The fade lasts five ticks, so up to five rows are fading in at the same moment.
constexpr double kFade = 0.5;
constexpr double kPull = 15;
constexpr double kHeaderHeight = 46;
// Column centres, measured from the middle of the row and used by rows and header alike so that
// both line up. In a row 616 wide, column 1 runs from 308 - 80 - 110 = 118 to 338, which is where
// column 2 begins.
constexpr std::array kColumns{-250.0, -80.0, 100.0, 250.0};
constexpr std::array kColumnWidths{120.0, 220.0, 140.0, 140.0};

// The pictures and text keys of one line. A null medal means that the place is written as a
// number. The first key wraps the place, the name, the value and a rank title; the second wraps a
// numeric level.
struct Style {
    const char* back;
    const char* medal;
    const char* first;
    const char* second;
};

Style styleOf(const RankItem::Entry& entry) {
    // Asked before the place, so the player's own line keeps the plain back and a written number
    // even in first place.
    if (entry.isOwn) return {"rankBack.png", nullptr, "uc661", "uc662"};
    switch (entry.place) {
        case 1: return {"rankFirst.png", "LV1.png", "uc663", "uc664"};
        case 2: return {"rankSecond.png", "LV2.png", "uc665", "uc666"};
        case 3: return {"rankThree.png", "LV3.png", "uc667", "uc668"};
        default: return {"rankBack.png", nullptr, "uc266", "uc267"};
    }
}

}  // namespace

void RankItem::init() {
    back_ = add<ImageView>("rankBack.png", Stretch::Nine);
    back_->setContentSize(kSize);
    REL::toParent(H::Center, V::Middle, back_);
    // Set once for the life of the row. The handler reads entry_ at the moment of the tap, so a
    // recycled row acts on what it shows now.
    back_->onClick(this, [this] {
        if (entry_.loadMore) entry_.loadMore();
    });
    constexpr std::array names{"rankPlace", "rankName", "rankLevel", "rankValue"};
    for (int index = 0; index < 4; ++index) {
        const double width = kColumnWidths[index];
        columns_[index] = add<XMLLabel>("", CssStyles::default24, Size{width, kSize.height}, H::Center, V::Middle);
        columns_[index]->setName(names[index]);
        columns_[index]->setPosition({kSize.width / 2 + kColumns[index] - width / 2, 0});
    }
    // The medal shares the centre of the place column, and setData shows one or the other. The
    // member holds it as a Node, so the cast in setData relies on an ImageView being made here.
    const auto medal = add<ImageView>("LV1.png");
    medal->setName("rankMedal");
    medal->setPosition({kSize.width / 2 + kColumns[0], kSize.height / 2});
    medal_ = medal;
    loadMoreLabel_ =
        add<XMLLabel>(Language::get(txt::kLoadMoreRows), CssStyles::default24, kSize, H::Center, V::Middle);
}

// Fills a new or a recycled row. The row may have shown either kind of entry before, so touch,
// visibility, back picture and press behaviour are set on both paths; a setting made on one alone
// would linger after reuse.
void RankItem::setData(const Entry& entry) {
    entry_ = entry;
    // A row used again starts as it is, not half faded in.
    stopAllActions();
    setOpacity(255);
    const bool isLoadMore = static_cast<bool>(entry_.loadMore);
    back_->setTouchEnabled(isLoadMore);
    loadMoreLabel_->setVisible(isLoadMore);
    for (const auto& label : columns_) label->setVisible(!isLoadMore);
    if (isLoadMore) {
        setName("rankLoadMore");
        medal_->setVisible(false);
        back_->showInPlace("rankBack.png");
        BaseButton::extend(back_);
        return;
    }
    // A board line answers no finger.
    back_->setPressBehaviour(nullptr);
    setName(entry_.isOwn ? "rankOwn" : "rank" + std::to_string(entry_.place));
    const Style style = styleOf(entry_);
    back_->showInPlace(style.back);
    medal_->setVisible(style.medal != nullptr);
    // Narrows the loop above, which has just shown all four columns: a medal takes the place of
    // the number.
    columns_[0]->setVisible(style.medal == nullptr);
    if (style.medal) {
        static_cast<ImageView&>(*medal_).showInPlace(style.medal);
    } else {
        columns_[0]->setString(Language::get(style.first, entry_.place));
    }
    // The label reads its text as markup, so a name holding markup characters must be escaped or
    // it would break the line.
    columns_[1]->setString(Language::get(style.first, XMLDecoder::escape(entry_.name)));
    // On the honour board the level is a military rank: its number gives a text key, the key gives
    // a title, and the title is wrapped in the line's style.
    columns_[2]->setString(
        entry_.kind == BoardKind::Achieve
            ? Language::get(style.first, Language::get(HonorManager::getMilitaryRankName(entry_.level)))
            : Language::get(style.second, entry_.level));
    // The floor of zero serves the shortened figures; a star count is printed in full from the
    // entry itself.
    const double value = static_cast<double>(std::max<std::int64_t>(0, entry_.value));
    columns_[3]->setString(Language::get(style.first, entry_.kind == BoardKind::CheckPoint
                                                          ? std::to_string(entry_.value)
                                                          : UnitConversion::unitTrans(value)));
}

// A board

void RankBoardView::init() {
    setName("rankList" + std::to_string(static_cast<int>(kind_)));
    list_ = add<RankRows>(getContentSize());
    list_->setItemsMargin(4);
    list_->setBounceEnabled(true);
    list_->addScrollListener({this, &RankBoardView::scrolled});
    const UserInfo& user = UserInfo::get();
    // Queued ahead of take(), which is what puts this line at the head. Its place is not entered
    // in shown_, so the board's own row for that place still appears further down.
    RankItem::Entry own{.kind = kind_, .place = box().selfRank, .name = user.name, .isOwn = true};
    if (kind_ == BoardKind::Achieve) {
        own.level = HonorManager::get().getMilitaryRank();
        own.value = HonorManager::get().getHonor();
    } else {
        own.level = user.level;
        own.value = kind_ == BoardKind::Fight ? user.city.fighting : BattlesInfoMgr::get().getTotalStar();
    }
    queue_.push_back(own);
    // With the controls logged, a tap has not come to rest until the last row is in: the rows a finger looks for are
    // still to come.
    awaitWhile(*this, [this] { return isRunning() && isTicking_; });
    take();
    listen(RankManager::get(), RankManager::refreshEventOf(kind_), &RankBoardView::update);
}

void RankBoardView::onExit() {
    box().infosQueue.clear();
    queue_.clear();
}

// Moves the waiting rows from the shared box into this board's queue. The place decides what is a
// repeat: with places 1 to 10 taken, a page of 8 to 12 adds 11 and 12, and the earlier rows for 8
// to 10 stay as they were.
void RankBoardView::take() {
    for (const RankInfo& row : box().infosQueue) {
        if (!shown_.insert(row.selfRank).second) continue;
        queue_.push_back(
            {.kind = kind_, .place = row.selfRank, .name = row.name, .level = row.level, .value = row.rankValue});
    }
    box().infosQueue.clear();
    // One ticker serves however many pages arrive during a fill. A second would overwrite ticker_,
    // and the first could no longer be stopped.
    if (!isTicking_) {
        isTicking_ = true;
        ticker_ = interval({this, &RankBoardView::tick}, kTick);
    }
}

void RankBoardView::update() {
    _isLoading = false;
    take();
}

// Looking at the last row is enough, because tick() inserts new rows in front of the one that
// loads more.
bool RankBoardView::hasLoadMoreRow() const {
    const auto& rows = list_->getDataList();
    return !rows.empty() && rows.back().loadMore;
}

// Adds one queued row while rows land in sight, and all the rest once one lands outside. The
// closing row is settled on a later tick, when the queue is found empty.
void RankBoardView::tick() {
    const int count = static_cast<int>(list_->getDataList().size());
    if (queue_.empty()) {
        clearScheduler(ticker_);
        isTicking_ = false;
        // Exactly one row loads more, at the end, while the server holds more.
        const bool more = box().more;
        if (more && !hasLoadMoreRow()) {
            list_->pushItemData({.loadMore = Callback<>{this, &RankBoardView::tapped}});
        } else if (!more && hasLoadMoreRow()) {
            list_->removeItemData(count - 1);
        }
        return;
    }
    // With 11 rows of which the last loads more, the new row goes in at 10 and moves that one to
    // 11.
    int at = hasLoadMoreRow() ? count - 1 : count;
    list_->insertItemData(at, queue_.front());
    queue_.pop_front();
    if (list_->isInSight(at)) {
        const auto row = list_->rowAt(at);
        row->setOpacity(0);
        row->runAction(act::fadeIn(kFade));
        awaitActionsOf(row);
        return;
    }
    // Past the end of the view nobody sees the rows come: the rest of the queue comes at once, and the next tick ends
    // the fill as before.
    while (!queue_.empty()) {
        list_->insertItemData(++at, queue_.front());
        queue_.pop_front();
    }
}

void RankBoardView::scrolled() {
    // One pull asks once: the list must come back before it asks again. While rows come in it asks nothing, so a pull
    // held until they are in asks then.
    if (list_->pulledPastEnd() < kPull) {
        isPulled_ = false;
    } else if (!isPulled_ && !isTicking_) {
        isPulled_ = true;
        loadMore();
    }
}

void RankBoardView::loadMore() {
    // The closing row is absent until the first fill ends and when the server holds no more; in
    // both cases there is nothing to ask for.
    if (_isLoading || !hasLoadMoreRow()) return;
    _isLoading = true;
    // The flag goes with the request, however it ends.
    whenEnded({this, [this](Ending) { _isLoading = false; }}, [&] { Command::SendRank(kind_, box().startPos); });
}

void RankBoardView::tapped() {
    // A tap asks whatever a pull has asked: a page that comes twice shows its places once.
    if (hasLoadMoreRow()) Command::SendRank(kind_, box().startPos);
}

// The window

void RankWindow::init() {
    setWindowTitle(Language::get(txt::kRankTitle));
    const auto back = add<ImageView>("viewBack.png", Stretch::Nine);
    REL::relParent(back);
    tabs_ = add<SwitchButtonContainer>(0);
    REL::relParent(tabs_);
    tabs_->initButtons({{Language::get(txt::kPowerTab), {this, &RankWindow::showTab}},
                        {Language::get(txt::kCampaignTab), {this, &RankWindow::showTab}},
                        {Language::get(txt::kHonourTab), {this, &RankWindow::showTab}}},
                       tag_);
    const Handle<Node> area = tabs_->viewLayer();
    const auto header = area->add<ImageView>("rankTip.png", Stretch::Nine);
    header->setContentSize({RankItem::kSize.width, kHeaderHeight});
    header->setPosition(
        {area->getWidth() / 2, area->getHeight() - SwitchButtonContainer::kPageTop - kHeaderHeight / 2});
    const auto label = [&header](int index, const char* key) {
        const double width = kColumnWidths[index];
        const auto made = header->add<XMLLabel>(Language::get(key), CssStyles::default22, Size{width, kHeaderHeight},
                                                H::Center, V::Middle);
        made->setPosition({RankItem::kSize.width / 2 + kColumns[index] - width / 2, 0});
        return made;
    };
    label(0, txt::kPlaceColumn);
    label(1, txt::kNameColumn);
    levelLabel_ = label(2, txt::kLevelColumn);
    levelLabel_->setName("rankLevelHeader");
    valueLabel_ = label(3, txt::kPowerColumn);
    valueLabel_->setName("rankValueHeader");
    // Comes last, because showTab writes to both header labels and uses the tabs' layer.
    showTab(tag_);
}

void RankWindow::onExit() {
    // The next opening starts every board at its first page.
    for (const BoardKind kind : {BoardKind::Fight, BoardKind::CheckPoint, BoardKind::Achieve}) {
        RankBox& box = RankManager::get().boxOf(kind);
        box.startPos = 1;
        box.infosQueue.clear();
    }
}

// Tabs count from 1 and the arrays from 0, hence tab - 1. The number is also cast to BoardKind, so
// the order of the buttons has to follow that enum.
void RankWindow::showTab(int tab) {
    tag_ = tab;
    const char* value = tab == 1 ? txt::kPowerColumn : tab == 2 ? txt::kStarsColumn : txt::kHonourColumn;
    valueLabel_->setString(Language::get(value));
    levelLabel_->setString(Language::get(tab == 3 ? txt::kMilitaryRankColumn : txt::kLevelColumn));
    for (int index = 0; index < 3; ++index)
        if (views_[index]) views_[index]->setVisible(index == tab - 1);
    // A board already built is shown as it stands, with no new request.
    if (views_[tab - 1] || tab == 1) return showList(tab);
    if (asking_[tab - 1]) return;
    // Page 1 first; a refusal leaves the tab empty, and showing it again asks again.
    asking_[tab - 1] = true;
    const auto kind = static_cast<BoardKind>(tab);
    whenEnded({this, [this, tab](Ending) { asking_[tab - 1] = false; }}, [&] {
        Command::SendRank(kind, 1, {this, [this, tab] { showList(tab); }});
    });
}

void RankWindow::showList(int tab) {
    Handle<RankBoardView>& view = views_[tab - 1];
    if (!view) {
        const Handle<Node> area = tabs_->viewLayer();
        // Room for the tab bar, the header and a gap of 6. Since y runs upward, the board stands
        // at 0 and gives up this height at its top.
        const double top = SwitchButtonContainer::kPageTop + kHeaderHeight + 6;
        view = area->add<RankBoardView>(Size{area->getWidth(), area->getHeight() - top}, static_cast<BoardKind>(tab));
        view->setPosition({0, 0});
    }
    for (int index = 0; index < 3; ++index)
        if (views_[index]) views_[index]->setVisible(index == tab - 1 && tag_ == tab);
}

}  // namespace morvask
