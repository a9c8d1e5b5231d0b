/*
 * Shows the arena fights held by ArenaInfoMgr as a list of rows and opens the report of a tapped
 * row. The window builds the list in init and rebuilds it on the record list event, handing a row
 * just the id of its record. A row looks the record up by that id when it redraws, so it keeps no
 * pointer into the model. A tap opens a report that the model already has and otherwise requests
 * it first. The report event redraws the one row whose id it carries.
 */
#include "screens/arena/fight_record/fight_record_list_window.h"

#include <cstdlib>

#include "base/calendar.h"
#include "base/markup_escape.h"
#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "screens/arena/arena_texts.h"
#include "screens/common/routes/social_routes.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

using protocol::FightResultType;

constexpr char kUnreadBack[] = "mailNotRead.png";
constexpr char kReadBack[] = "mailHasRead.png";

constexpr double kTextLeft = 120;
constexpr double kTitleWidth = 420;
constexpr double kRankWidth = 76;
constexpr double kDescriptionWidth = 300;
constexpr double kDateWidth = 160;
constexpr double kLineHeight = 40;
constexpr double kLineInset = 14;
constexpr double kRightInset = 20;

constexpr double kRecordRim = 2;
constexpr double kRecordGap = 8;

// Finished label text. Both strings stay empty for a fight without a valid result.
struct RecordLines {
    std::string title;
    std::string rankChange;
};

RecordLines linesOf(const protocol::ArenaFightMailInfo& record) {
    // The name ends up inside label markup, so characters that have a meaning there are escaped
    // first.
    const std::string name = XMLDecoder::escape(record.title);
    // The gap between the two ranks before the fight: 50 against 42 gives 8, and so does 42
    // against 50. Just a won attack and a lost defence show it, since the other results leave the
    // rank where it was.
    const std::string distance = std::to_string(std::llabs(record.attackOldRank - record.defenceOldRank));
    // A result type that cannot be read is treated as AttackInvalid and gives blank lines instead
    // of a wrong outcome.
    switch (record.resultType().value_or(FightResultType::AttackInvalid)) {
        case FightResultType::AttackWon:
            return {Language::get(texts::arena::kYouBeat, name), Language::get(texts::arena::kRankUp, distance)};
        case FightResultType::AttackLost:
            return {Language::get(texts::arena::kYouLostTo, name), Language::get(texts::arena::kRankKept, "")};
        case FightResultType::DefenceWon:
            return {Language::get(texts::arena::kYouHeldOff, name), Language::get(texts::arena::kRankKept, "")};
        case FightResultType::DefenceLost:
            return {Language::get(texts::arena::kBeatYou, name), Language::get(texts::arena::kRankDown, distance)};
        case FightResultType::AttackInvalid: return {};
    }
    return {};
}

// Passes month, day, hour and minute, in that order, to the text; the year is not shown.
std::string dateOf(Seconds time) {
    using UnitConversion::date;
    const CalendarTime when = toCalendar(time);
    return Language::get(texts::arena::kRecordDate, date(when.month), date(when.day), date(when.hour),
                         date(when.minute));
}

}  // namespace

FightRecordItem::FightRecordItem(std::int64_t recordId) : recordId_{recordId} {}

void FightRecordItem::init() {
    setName("record" + std::to_string(recordId_));
    uiBack_ = add<ImageView>(kUnreadBack);
    // The row is as large as its picture. The positions below are computed from that size, so it
    // has to be set before them.
    setContentSize(uiBack_->getContentSize());
    REL::relParent(uiBack_);
    setTouchEnabled(true);
    onClick(this, &FightRecordItem::enterFightReportWindow);

    // Two lines of text are centred at three quarters and one quarter of the height. In a row 100
    // high the title sits at 75 - 40 / 2 = 55.
    const double upper = getHeight() * 3 / 4;
    const double lower = getHeight() / 4;
    uiTitle_ = add<XMLLabel>("", CssStyles::default24, Size{kTitleWidth, kLineHeight}, H::Left, V::Middle);
    uiTitle_->setName("title");
    uiTitle_->setPosition({kTextLeft, upper - kLineHeight / 2});
    uiRankChange_ = add<XMLLabel>("", CssStyles::default24, Size{kRankWidth, kLineHeight}, H::Left, V::Middle);
    uiRankChange_->setName("rankChange");
    uiRankChange_->setPosition({kTextLeft + kTitleWidth, upper - kLineHeight / 2});

    const auto description = add<XMLLabel>(Language::get(texts::arena::kSeeReport), CssStyles::gray20,
                                           Size{kDescriptionWidth, kLineHeight}, H::Left, V::Middle);
    description->updateView();
    description->setPosition({kLineInset + kTextLeft / 2, lower - kLineHeight / 2 + kLineInset / 2});
    uiDate_ = add<XMLLabel>("", CssStyles::gray20, Size{kDateWidth, kLineHeight}, H::Right, V::Middle);
    uiDate_->setName("date");
    uiDate_->setPosition({getWidth() - kRightInset - kDateWidth, lower - kLineHeight / 2 + kLineInset / 2});
    // Fills the labels made above, so it has to come after all of them.
    updateView();
}

void FightRecordItem::onEnter() {
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_GETED_FIGHT_REPORT, &FightRecordItem::getedFightReportHandler);
}

void FightRecordItem::onExit() {
    ArenaInfoMgr::get().removeEventListener(ArenaInfoMgr::EVT_TYPE_GETED_FIGHT_REPORT, this);
}

// Null when the model has no record list or no longer holds this id. The pointer leads into the
// model's own map, so use it at once and do not store it.
const protocol::ArenaFightMailInfo* FightRecordItem::record() const {
    const auto& records = ArenaInfoMgr::get().getFightRecordList();
    if (!records) return nullptr;
    const auto found = records->find(recordId_);
    return found == records->end() ? nullptr : &found->second;
}

// The event reaches each listening row, whichever report came, so a row redraws just for its own
// id.
void FightRecordItem::getedFightReportHandler(std::int64_t recordId) {
    if (recordId == recordId_) updateView();
}

void FightRecordItem::updateView() {
    const protocol::ArenaFightMailInfo* shown = record();
    // Without a record the row keeps what it last showed.
    if (!shown) return;
    uiBack_->showInPlace(shown->isRead ? kReadBack : kUnreadBack);
    const RecordLines lines = linesOf(*shown);
    uiTitle_->setString(lines.title);
    uiTitle_->updateView();
    uiRankChange_->setString(lines.rankChange);
    uiRankChange_->updateView();
    uiDate_->setString(dateOf(shown->time));
    uiDate_->updateView();
}

// A report already in the model opens without a request. Otherwise the window opens only after the
// server answers with success, and a failure shows its error text and opens nothing.
void FightRecordItem::enterFightReportWindow() {
    if (ArenaInfoMgr::get().getFightReport(recordId_)) return open(routes::ArenaReport{recordId_});
    exec(GetChallengeFightReportCommand{{recordId_}}, {this, [this](ReturnCode state) {
                                                           if (state != ReturnCode::SUCCESS)
                                                               return MUIPop::toast(ErrorCode::getErrInfo(state));
                                                           open(routes::ArenaReport{recordId_});
                                                       }});
}

void FightRecordListWindow::init() {
    setWindowTitle(Language::get(texts::arena::kRecordsTitle));
    REL::relParent(add<ImageView>("viewBack.png", Stretch::Nine), kRecordRim, kRecordRim, kRecordRim, kRecordRim);
    uiList_ = add<ListView>();
    uiList_->setName("records");
    uiList_->setItemsMargin(kRecordGap);
    uiList_->setBounceEnabled(true);
    uiList_->setGravity(ListGravity::Center);
    REL::relParent(uiList_, 4, 0, 20, 4);
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_CHANGE_FIGHT_RECORD_LIST,
           &FightRecordListWindow::updateRecordList);
    updateRecordList();
}

// Starts from an empty list each time, so records that were dropped or replaced leave no row
// behind. Without a record list it stays empty.
void FightRecordListWindow::updateRecordList() {
    uiList_->removeAllItems();
    const auto& records = ArenaInfoMgr::get().getFightRecordList();
    if (!records) return;
    std::vector<const protocol::ArenaFightMailInfo*> newestFirst;
    for (const auto& [id, record] : *records) newestFirst.push_back(&record);
    // Sorts pointers, not copies, and uses them only within this call. Fights with the same time
    // keep the order of the map.
    std::ranges::stable_sort(newestFirst, std::greater{}, &protocol::ArenaFightMailInfo::time);
    for (const auto* record : newestFirst) uiList_->add<FightRecordItem>(record->id);
}

}  // namespace morvask
