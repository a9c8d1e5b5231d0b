/*
 * Shows the player's mailbox out of the boxes that MailManager holds, and turns taps into server
 * commands. MailWindow keeps one MailView per box, built when its tab is first opened; the view
 * rebuilds its rows from the box's map, and a recycling list draws them through MailItem. Rows and
 * counts follow the manager's events rather than the answers to the commands. What passes between
 * row, view and command is a mail's id, looked up again at each use, because a mail can go while a
 * request is out. ReadMailWindow shows a single letter and claims its attachment.
 */
#include "screens/social/mail/mail_window.h"

#include <algorithm>
#include <limits>

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/award/award_data_decoder.h"
#include "game/mail/report_names.h"
#include "net/ending_watch.h"
#include "screens/common/actions/social_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/routes/world_routes.h"
#include "screens/social/mail/mail_date.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

namespace txt = texts::social;
using protocol::CommonAndSendMailInfo;
using protocol::FightMailInfo;
using protocol::FightResultType;

/// The newest page of a box starts below this id.
constexpr std::int64_t kFromTheTop = std::numeric_limits<std::uint32_t>::max();
// Half the width of the zone around a fifth of the list's height in which a pull asks for more
// mail.
constexpr double kPullBand = 10;
constexpr double kTickSize = 60;
constexpr double kGiftSize = 50;
constexpr double kLoadMoreHeight = 60;
// The strip along the bottom of the mailbox: the counts and the two buttons stand in it, and each
// list starts above it.
constexpr double kCountersHeight = 100;
// Both the step from one tile's centre to the next in a row and the height that each row of tiles
// takes in the panel.
constexpr double kTileGap = 100;
constexpr int kTilesPerRow = 5;
constexpr double kReaderMargin = 14;
constexpr double kReaderLabelWidth = 120;
constexpr double kReaderLine = 56;
constexpr double kReaderTimeWidth = 130;

// Refers to the manager's live box, not to a copy: look it up afresh in a callback rather than
// carry iterators or references across a request.
const MailBox& boxOf(MailBoxIndex box) {
    return MailManager::get().getMailBoxByIndex(box);
}

// Both strings are ready for an XMLLabel: names and titles that come from mail data have been
// escaped before they get here.
struct RowTexts {
    std::string title;
    std::string description;
};

// Letters are described by the other party, reports by the target or the attacker. Escaping
// happens before the text goes into the language template, so that a name such as "<b>" shows as
// typed while markup in the template itself still works.
RowTexts textsOf(MailBoxIndex box, const MailInfo& info) {
    const bool system = protocol::baseOf(info).type == protocol::MailType::System;
    if (const auto* letter = std::get_if<CommonAndSendMailInfo>(&info)) {
        const std::string other = XMLDecoder::escape(letter->sourceName);
        const bool sent = box == MailBoxIndex::Sent;
        return {Language::get(txt::kSubject, XMLDecoder::escape(letter->title)),
                system ? Language::get(sent ? txt::kToSystem : txt::kTapToOpen)
                       : Language::get(sent ? txt::kTo : txt::kFrom, other)};
    }
    const std::string description = system ? Language::get(txt::kTapToOpen) : std::string{};
    if (const auto* scout = std::get_if<ScoutReport>(&info))
        return {Language::get(txt::kScoutOf, XMLDecoder::escape(scout->targetName2)), description};
    // Letters and scout reports have returned by now, so the variant must hold a battle report. A
    // further kind of mail needs its own branch above this line, or std::get throws.
    const auto& header = std::get<FightMailInfo>(info);
    // Here only the presence of the first title counts: when it is there, the second title names
    // the place, otherwise the header's plain title is used. A missing second title becomes an
    // empty string.
    const auto title1 = realTitle1(header);
    const std::string title2 = XMLDecoder::escape(realTitle2(header).value_or(""));
    const std::string title = XMLDecoder::escape(header.title);
    // A header without a result is treated as an invalid attack and so ends in the default branch.
    // Won and lost share a text, since the row tells who fought and not how it ended.
    switch (header.resultType().value_or(FightResultType::AttackInvalid)) {
        case FightResultType::AttackWon:
        case FightResultType::AttackLost: return {Language::get(txt::kAttackOn, title1 ? title2 : title), description};
        case FightResultType::DefenceWon:
        case FightResultType::DefenceLost:
            return {title1 ? Language::get(txt::kDefenceOf, title2) : Language::get(txt::kAttackedBy, title),
                    description};
        default: return {Language::get(txt::kAttackInvalid), description};
    }
}

}  // namespace

// A row

void MailItem::init() {
    back_ = add<ImageView>("mailNotRead.png", Stretch::Nine);
    back_->setName("mailBack");
    back_->setContentSize(kSize);
    BaseButton::extend(back_);
    // The handler reads data_ at the time of the tap. The list reuses this item for other mails,
    // so an id captured here would go stale with the next setData.
    back_->onClick(this, [this] { data_.open(data_.id); });
    const auto tickBox = add<ImageView>("checkBottom.png");
    tickBox->setName("mailTick");
    tickBox->setContentSize({kTickSize, kTickSize});
    tickBox->setTouchEnabled(true);
    REL::toParent(H::Right, V::Middle, tickBox, 16);
    tickBox->onClick(this, [this] { data_.tick(data_.id); });
    tickBox_ = tickBox;
    // A child of the tick box, so hiding the box on the row that loads more hides the mark as
    // well.
    tickMark_ = tickBox->add<Sprite>("needEnoughIcon.png");
    tickMark_->setName("mailTicked");
    tickMark_->setPosition({kTickSize / 2, kTickSize / 2});
    title_ = add<XMLLabel>("", CssStyles::default24, Size{420, 34}, H::Left, V::Middle);
    title_->setName("mailTitle");
    title_->setPosition({24, 62});
    description_ = add<XMLLabel>("", CssStyles::gray20, Size{300, 30}, H::Left, V::Middle);
    description_->setName("mailFrom");
    description_->setPosition({24, 18});
    time_ = add<XMLLabel>("", CssStyles::gray20, Size{160, 30}, H::Right, V::Middle);
    // Leaves 100 at the right for the tick box: the label runs from 356 to 516 of the row's 616,
    // and the box takes 540 to 600.
    time_->setPosition({kSize.width - 100 - 160, 18});
    const auto gift = add<ImageView>("barOfGift.png");
    gift->setName("mailGift");
    gift->setContentSize({kGiftSize, kGiftSize});
    gift->setPosition({kSize.width - 130, 76});
    gift_ = gift;
    loadMore_ = add<XMLLabel>(Language::get(txt::kLoadMoreMail), CssStyles::default24,
                              Size{kSize.width, kLoadMoreHeight}, H::Center, V::Middle);
}

// Sets up the row for whichever mail the list puts here next. The item may have shown the other
// kind of row before, so name, size, background and visibility are set on both paths and nothing
// may be left over from the last use.
void MailItem::setData(const MailRowData& data) {
    data_ = data;
    // Id 0 is reserved for the row that loads more, so no mail may be listed under it.
    const bool isLoadMore = data_.id == 0;
    const MailBox& box = boxOf(data_.box);
    const auto held = box.infos.find(data_.id);
    for (const Handle<Node>& part : std::initializer_list<Handle<Node>>{tickBox_, title_, description_, time_, gift_})
        part->setVisible(!isLoadMore);
    // The loop above has also shown the gift icon; for a mail, fill() then decides by the header
    // whether it stays, and must therefore run after it.
    loadMore_->setVisible(isLoadMore);
    // The second test covers a row whose mail has left the box since the rows were built. Both
    // cases must return here, because the code below dereferences `held`.
    if (isLoadMore || held == box.infos.end()) {
        setName(isLoadMore ? "mailLoadMore" : "");
        setContentSize({kSize.width, kLoadMoreHeight});
        back_->showInPlace("taskTagBack.png");
        back_->setContentSize({kSize.width, kLoadMoreHeight});
        // Centred again after each change of size: the row is 60 high here and 110 for a mail, and
        // the background has to follow.
        REL::toParent(H::Center, V::Middle, back_);
        return;
    }
    setName("mail" + std::to_string(data_.id));
    setContentSize(kSize);
    back_->showInPlace(protocol::baseOf(held->second).isRead ? "mailHasRead.png" : "mailNotRead.png");
    back_->setContentSize(kSize);
    REL::toParent(H::Center, V::Middle, back_);
    tickMark_->setVisible(data_.ticked);
    fill(held->second);
}

void MailItem::fill(const MailInfo& info) {
    const RowTexts texts = textsOf(data_.box, info);
    title_->setString(texts.title);
    description_->setString(texts.description);
    time_->setString(mailDate(txt::kRowTime, protocol::baseOf(info).time));
    const auto* letter = std::get_if<CommonAndSendMailInfo>(&info);
    // The icon depends on the header's flag alone, so it can be shown before the mail's body has
    // been fetched. Reports have no such flag and show no gift.
    gift_->setVisible(letter && letter->isHasAward);
}

// A box's list

void MailView::init() {
    setName("mailList" + std::to_string(static_cast<int>(tag_)));
    list_ = add<MailRows>(getContentSize());
    list_->setItemsMargin(6);
    list_->setBounceEnabled(true);
    list_->addScrollListener({this, &MailView::scrolled});
    // Fills the list from what the manager already holds; the listeners below cover what comes
    // later.
    refresh();
    MailManager& mail = MailManager::get();
    listen(mail, MailManager::receivedIn(tag_), [this](const MailInfo&) { refresh(); });
    for (const Event<> event : {MailManager::EVT_TYPE_DELETE_ALL_MAIL, MailManager::EVT_TYPE_GET_TEN_MAIL})
        listen(mail, MailManager::about(event, tag_), [this] {
            // A page that has arrived, or a box that has been emptied, ends the wait for older
            // mail, so loadMore() may ask again.
            isPaging_ = false;
            refresh();
        });
    // These events are not tied to a box, so a view also refreshes for changes in another one.
    // That costs a rebuild but leaves the same rows.
    for (const Event<> event : {MailManager::EVT_TYPE_READ_MAIL, MailManager::EVT_TYPE_DELETE_ONE_MAIL,
                                MailManager::EVT_TYPE_FIRST_GET_MAIL_LIST})
        listen(mail, event, &MailView::refresh);
}

// Rebuilds the whole row list from the box, so it can be called after any change and in any order.
// With mails 3, 7 and 9 held and more on the server, the ids come out as 9, 7, 3, 0.
void MailView::refresh() {
    const MailBox& box = boxOf(tag_);
    // Ticks of mails that have gone are dropped before the rows are built. Otherwise they would
    // stay in the set unseen and be handed to the next deletion.
    std::erase_if(ticked_, [&box](std::int64_t id) { return !box.infos.contains(id); });
    const Callback<std::int64_t> open{this, &MailView::openMail};
    const Callback<std::int64_t> tick{this, &MailView::tick};
    std::vector<MailRowData> rows;
    rows.reserve(box.infos.size() + 1);
    // Newest first: the map holds them oldest first.
    for (auto held = box.infos.rbegin(); held != box.infos.rend(); ++held)
        rows.push_back({tag_, held->first, ticked_.contains(held->first), open, tick});
    // Exactly one row loads more, at the end, while the server holds more.
    if (box.hasMore.value_or(false)) rows.push_back({tag_, 0, false, open, tick});
    list_->replaceDataList(std::move(rows));
}

void MailView::loadMore() {
    // One page at a time: a repeated page would only be merged again.
    if (isPaging_ || !boxOf(tag_).hasMore.value_or(false)) return;
    // Set before the request goes out, so that further scroll events or taps in the meantime
    // return at the check above. The request's ending clears it whatever the outcome, and so does
    // the event for an arrived page.
    isPaging_ = true;
    // Pages go on below the oldest mail that the server sent. A scout report is not among its mail: one kept from
    // before a login may be older than mail that the login's page left for later.
    const auto& infos = boxOf(tag_).infos;
    // The map runs from low to high ids, so the first match is the oldest. With a scout report 40
    // and battle reports 75 and 90, the next page is asked for below 75. If no such mail is held,
    // the request starts from the top.
    const auto oldest =
        std::ranges::find_if(infos, [](const auto& held) { return !std::holds_alternative<ScoutReport>(held.second); });
    const std::int64_t endId = oldest == infos.end() ? kFromTheTop : oldest->first;
    // A refusal leaves the row, to be tried again.
    whenEnded({this, [this](Ending) { isPaging_ = false; }}, [&] { BuildingCommand::GetTenMail(tag_, endId); });
}

// Runs on each scroll event, so a single pull can pass through the zone several times; the check
// in loadMore() keeps that to one request at a time.
void MailView::scrolled() {
    // A list shorter than its view rests at 0 too, and pulls the same.
    const double pulled = list_->pulledPastEnd();
    // For a list 1000 high the band is 200, and a pull of more than 190 and less than 210 loads a
    // page. A short pull does nothing.
    const double band = list_->getHeight() / 5;
    if (pulled > band - kPullBand && pulled < band + kPullBand) loadMore();
}

// Handles a tap on either kind of row. A mail whose content is already here opens at once;
// otherwise it is read from the server first and opened in the answer.
void MailView::openMail(std::int64_t id) {
    if (id == 0) return loadMore();
    const MailContentBox& bodies = MailManager::get().mailContentBox;
    const MailBox& box = boxOf(tag_);
    const auto held = box.infos.find(id);
    if (held == box.infos.end()) return;
    // Each box has its own body store. Scout reports are in none of them, since the header is the
    // whole report, which is why the test below lets them through separately.
    const bool stored = tag_ == MailBoxIndex::Common ? bodies.commonMailContents.contains(id)
                        : tag_ == MailBoxIndex::Sent ? bodies.sendMailContents.contains(id)
                                                     : bodies.mailFightReportContents.contains(id);
    // The body store decides, not the read mark.
    if (stored || std::holds_alternative<ScoutReport>(held->second)) return void(ReadMailLogic(id));
    // The callback keeps the id and not `held`: the box may change before the answer comes, which
    // would leave the iterator dangling. ReadMailLogic looks the mail up again.
    BuildingCommand::ReadMail(tag_, id, {this, [this, id] {
                                             // A read that opens nothing must not pass for a tap that went astray.
                                             if (!ReadMailLogic(id)) MUIPop::toast(Language::get(txt::kMailGone));
                                         }});
}

// Opens the screen that fits the mail's kind. It sends nothing itself, so openMail must have seen
// to the body first.
bool MailView::ReadMailLogic(std::int64_t id) {
    const MailBox& box = boxOf(tag_);
    const auto held = box.infos.find(id);
    if (held == box.infos.end()) return false;
    if (const auto* scout = std::get_if<ScoutReport>(&held->second)) {
        open(routes::Scouted{*scout});
        return true;
    }
    if (const auto* letter = std::get_if<CommonAndSendMailInfo>(&held->second)) {
        // The window takes its own copy of the header and goes on showing sender, subject and time
        // even if the mail is deleted behind it.
        WindowManager::open<ReadMailWindow>(tag_, *letter);
        return true;
    }
    const auto& reports = MailManager::get().mailContentBox.mailFightReportContents;
    const auto report = reports.find(id);
    // A battle report needs its stored content as well as its header. Without it nothing opens,
    // and the caller tells the player.
    if (report == reports.end()) return false;
    WindowManager::open<FightReportWindow>(
        FightReportSource::fromMail(std::get<FightMailInfo>(held->second), report->second));
    return true;
}

void MailView::tick(std::int64_t id) {
    // Toggles: erase returns 0 when the id was not in the set, and only then is it inserted.
    if (!ticked_.erase(id)) ticked_.insert(id);
    refresh();
    logChoice("CheckBox", "mailTick", ticked_.contains(id));
}

std::vector<std::int64_t> MailView::getChooseIds() const {
    // Newest first, as the rows stand.
    return {ticked_.rbegin(), ticked_.rend()};
}

// The two kinds are kept apart because they are deleted in different ways: see
// MailWindow::DeleteMailLogic.
std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> MailView::getChooseReportIds() const {
    std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> chosen;
    const MailBox& box = boxOf(tag_);
    for (auto id = ticked_.rbegin(); id != ticked_.rend(); ++id) {
        const auto held = box.infos.find(*id);
        // A tick without a mail has no kind to sort it by, so it is left out.
        if (held == box.infos.end()) continue;
        (std::holds_alternative<ScoutReport>(held->second) ? chosen.first : chosen.second).push_back(*id);
    }
    return chosen;
}

// The mailbox

void MailWindow::init() {
    setWindowTitle(Language::get(txt::kMailTitle));
    tabs_ = add<SwitchButtonContainer>();
    REL::relParent(tabs_);
    tabs_->initButtons({{Language::get(txt::kCommonTab), {this, &MailWindow::showBox}},
                        {Language::get(txt::kReportsTab), {this, &MailWindow::showBox}},
                        {Language::get(txt::kSentTab), {this, &MailWindow::showBox}}},
                       1);
    // Both badges alike, on the corner: a caption as long as "Reports" leaves no room beside it.
    tabs_->setMarkInset(SwitchButtonContainer::kCornerMarkInset);
    const Size area = uiContainer()->getContentSize();
    unread_ = add<XMLLabel>("", CssStyles::default22, Size{260, 36}, H::Left, V::Middle);
    unread_->setName("mailUnread");
    unread_->setPosition({20, 54});
    total_ = add<XMLLabel>("", CssStyles::default22, Size{260, 36}, H::Left, V::Middle);
    total_->setName("mailTotal");
    total_->setPosition({20, 14});
    const auto write = add<Button>("", ButtonType::Green, "editEMailIcon.png");
    write->setName("mailWrite");
    write->setPosition({area.width - 240, kCountersHeight / 2});
    write->onClick(this, &MailWindow::SendMailLogic);
    const auto remove = add<Button>("", ButtonType::Gray, "delete.png");
    remove->setTextures("button_red_normal.png", "button_general_down.png");
    remove->setName("mailDelete");
    remove->setPosition({area.width - 90, kCountersHeight / 2});
    remove->onClick(this, &MailWindow::DeleteMailLogic);
    // Comes after the tabs and both count labels have been made, because showBox() builds its list
    // inside the tabs and then writes the counts.
    showBox(1);
    MailManager& mail = MailManager::get();
    for (const Event<> event : {MailManager::EVT_TYPE_DELETE_ALL_MAIL, MailManager::EVT_TYPE_DELETE_ONE_MAIL,
                                MailManager::EVT_TYPE_READ_MAIL, MailManager::EVT_TYPE_RECEIVE_MAIL,
                                MailManager::EVT_TYPE_GET_TEN_MAIL, MailManager::EVT_TYPE_FIRST_GET_MAIL_LIST})
        listen(mail, event, &MailWindow::refreshData);
}

// Tabs count from 1 and match the values of MailBoxIndex, while views_ counts from 0, hence the `-
// 1` here and in DeleteMailLogic.
void MailWindow::showBox(int box) {
    tag_ = static_cast<MailBoxIndex>(box);
    Handle<MailView>& view = views_[box - 1];
    // A view is built once and then only hidden, so its ticks survive a change of tab and it goes
    // on following the manager's events meanwhile.
    if (!view) {
        const Handle<Node> area = tabs_->viewLayer();
        const double height = area->getHeight() - SwitchButtonContainer::kPageTop - kCountersHeight - 4;
        view = area->add<MailView>(Size{area->getWidth(), height}, tag_);
        view->setPosition({0, kCountersHeight});
    }
    for (const auto& other : views_)
        if (other) other->setVisible(other == view);
    refreshData();
}

// Runs on a change of tab and on each mail event. The counts are those of the open box, but both
// tab marks are set each time, as the event may concern a box that is not shown.
void MailWindow::refreshData() {
    const MailBox& box = boxOf(tag_);
    unread_->setVisible(tag_ != MailBoxIndex::Sent);
    // The count is held at 0 from below, so a negative one is never shown.
    unread_->setString(Language::get(txt::kUnread, std::max(0, box.notReadCount)));
    total_->setString(Language::get(txt::kTotal, std::max(0, box.allCount)));
    tabs_->updateButtonTag(1, MailManager::get().judgeNormalIsRead());
    tabs_->updateButtonTag(2, MailManager::get().judgeFightMailIsRead());
}

void MailWindow::DeleteMailLogic() {
    // Fixed at the moment of the tap: the question and the server's answer come later, and the
    // player may have changed tabs by then.
    const MailBoxIndex box = tag_;
    if (boxOf(box).allCount <= 0) return MUIPop::toast(Language::get(txt::kNothingToDelete));
    // The open box has a view by now, since showBox() sets tag_ and builds the view in the same
    // call.
    const MailView& view = *views_[static_cast<int>(box) - 1];
    // Unowned: the toast tells of a deletion that the server has made, whatever is open.
    const auto deleted = Callback<>::unowned([] { MUIPop::toast(Language::get(txt::kDeleted)); });
    const auto deleteAll = Callback<>::unowned([box, deleted] { BuildingCommand::DeleteAllMail(box, deleted); });
    if (box != MailBoxIndex::Reports) {
        // A copy of the ticks as they stand when the question is asked; the set may change before
        // the player answers. No ticks at all means the whole box, which is why the two questions
        // have different texts.
        const std::vector<std::int64_t> ids = view.getChooseIds();
        if (ids.empty()) return void(MUIPop::MUIImmediate(Language::get(txt::kAskDeleteBox), deleteAll));
        MUIPop::MUIImmediate(Language::get(txt::kAskDeleteTicked), Callback<>::unowned([box, ids, deleted] {
                                 BuildingCommand::batchDeleteMail(box, ids, deleted);
                             }));
        return;
    }
    const auto [scouts, battles] = view.getChooseReportIds();
    if (scouts.empty() && battles.empty())
        return void(MUIPop::MUIImmediate(Language::get(txt::kAskDeleteBox), deleteAll));
    MUIPop::MUIImmediate(Language::get(txt::kAskDeleteTicked),
                         Callback<>::unowned([scouts = scouts, battles = battles, deleted] {
                             // An empty list is not sent to the server. With three battles and two
                             // scout reports, one request goes out for the three and the two are
                             // removed on the spot.
                             if (!battles.empty())
                                 BuildingCommand::batchDeleteMail(MailBoxIndex::Reports, battles, deleted);
                             // Scout reports are held here alone.
                             if (!scouts.empty()) MailManager::get().batchDeleteScoutMail(scouts);
                             // With battle reports in the choice, the request's success shows the
                             // toast. With scout reports alone there is no request to do so, so it
                             // is called here; either way it appears once.
                             if (battles.empty()) deleted();
                         }));
}

void MailWindow::SendMailLogic() {
    WindowManager::open<SendMailWindow>(SendMailWindow::Mode::New);
}

// The reader

void ReadMailWindow::init() {
    setWindowTitle(Language::get(txt::kReadTitle));
    const Size area = uiContainer()->getContentSize();
    const double top = area.height - kReaderMargin;
    const double fieldLeft = kReaderMargin + kReaderLabelWidth;
    // A label, and the value in a frame that ends `right` short of the window's edge.
    const auto line = [this, &area, fieldLeft](const char* key, const std::string& value, double y, double right,
                                               const std::string& name) {
        const auto label = add<XMLLabel>(Language::get(key), CssStyles::default24, Size{kReaderLabelWidth, kReaderLine},
                                         H::Left, V::Middle);
        label->setPosition({kReaderMargin, y - kReaderLine / 2});
        // With `right` at 144, the first frame stops where the time label begins; the second line
        // passes 14 and reaches the margin.
        const double width = area.width - fieldLeft - right;
        const auto frame = add<ImageView>("inputBoxBack.png", Stretch::Nine);
        frame->setContentSize({width, kReaderLine - 4});
        frame->setPosition({fieldLeft + width / 2, y});
        const auto shown =
            frame->add<XMLLabel>(value, CssStyles::default22, Size{width - 20, kReaderLine - 4}, H::Left, V::Middle);
        shown->setName(name);
        shown->setPosition({10, 0});
    };
    // The time stands at the right of the first line: a subject may take the whole width.
    line(tag_ == MailBoxIndex::Sent ? txt::kToLabel : txt::kFromLabel, XMLDecoder::escape(mailItem_.sourceName),
         top - kReaderLine / 2, kReaderTimeWidth + kReaderMargin, "readName");
    line(txt::kSubjectLabel, XMLDecoder::escape(mailItem_.title), top - kReaderLine * 1.5 - 6, kReaderMargin,
         "readTitle");
    const auto time = add<XMLLabel>(mailDate(txt::kReadTime, mailItem_.time), CssStyles::gray20,
                                    Size{kReaderTimeWidth, kReaderLine}, H::Right, V::Middle);
    time->setName("readTime");
    time->setPosition({area.width - kReaderMargin - kReaderTimeWidth, top - kReaderLine});

    const double buttonsTop = 110;
    double bottom = buttonsTop;
    // The attachment is placed first because it tells where the body may start: at 110 without
    // one, at 470 with two rows of gifts.
    if (tag_ == MailBoxIndex::Common) bottom = addAward(buttonsTop);
    // If no body is stored, the window still opens, with its header and an empty text.
    const std::string content = body() ? body()->content : std::string{};
    // The system writes its mail with markup; players' mail is shown as written.
    const std::string shown = mailItem_.type == protocol::MailType::System ? content : XMLDecoder::escape(content);
    const double bodyTop = top - kReaderLine * 2 - 20;
    const Size bodySize{area.width - 2 * kReaderMargin, bodyTop - bottom};
    const auto frame = add<ImageView>("inputBoxBack.png", Stretch::Nine);
    frame->setContentSize(bodySize);
    frame->setPosition({area.width / 2, bottom + bodySize.height / 2});
    const auto text = add<XMLTextArea>(shown, CssStyles::default24, Size{bodySize.width - 20, bodySize.height - 20});
    text->setName("readBody");
    text->setPosition({kReaderMargin + 10, bottom + 10});

    if (tag_ == MailBoxIndex::Common) {
        const auto reply = add<Button>("", ButtonType::Yellow, "editEMailIcon.png");
        reply->setName("readReply");
        reply->setPosition({area.width / 2 - 110, buttonsTop / 2});
        // Mail from the system cannot be answered. The button keeps its place but is grey and
        // disabled.
        if (mailItem_.type == protocol::MailType::System) {
            reply->setIsGray(true);
            reply->setEnabled(false);
        }
        reply->onClick(this, &ReadMailWindow::reply);
    }
    const auto remove = add<Button>("", ButtonType::Gray, "delete.png");
    remove->setTextures("button_red_normal.png", "button_general_down.png");
    remove->setName("readDelete");
    // Beside the reply button for received mail, in the middle for sent mail, which has no reply
    // button.
    remove->setPosition({tag_ == MailBoxIndex::Common ? area.width / 2 + 110 : area.width / 2, buttonsTop / 2});
    remove->onClick(this, &ReadMailWindow::remove);
    refresh();
}

// Looks the body up at each call instead of keeping a pointer, so a changed claim mark is seen and
// a deleted body is not reached. Use the result at once and don't store it.
const protocol::SendAndCommonMailContent* ReadMailWindow::body() const {
    const MailContentBox& store = MailManager::get().mailContentBox;
    const auto& bodies = tag_ == MailBoxIndex::Common ? store.commonMailContents : store.sendMailContents;
    const auto held = bodies.find(mailItem_.id);
    return held != bodies.end() ? &held->second : nullptr;
}

// Adds the panel with the gifts and the claim button above `bottom`, and returns where the body
// may begin. Without gifts it adds nothing and returns `bottom` unchanged, which also leaves
// claim_ empty.
double ReadMailWindow::addAward(double bottom) {
    if (!body() || !body()->awardData) return bottom;
    const std::vector<AwardItemData> items = AwardDataDecoder::awardResolve2(*body()->awardData);
    if (items.empty()) return bottom;
    // Rounds up: 7 gifts give (7 + 4) / 5 = 2 rows. The panel is then 50 + 200 + 100 = 350 high,
    // for title, tiles and claim button; from 110 it reaches 460, and 470 is returned.
    const int rows = (static_cast<int>(items.size()) + kTilesPerRow - 1) / kTilesPerRow;
    const double height = 50 + kTileGap * rows + 100;
    const double width = uiContainer()->getWidth();
    const auto panel = add<ImageView>("needListBack.png", Stretch::Nine);
    panel->setName("readAward");
    panel->setContentSize({width - 20, height});
    panel->setPosition({width / 2, bottom + height / 2});
    const auto title = panel->add<XMLLabel>(Language::get(txt::kAttachment), CssStyles::default24, Size{width - 20, 44},
                                            H::Center, V::Middle);
    title->setPosition({0, height - 46});
    for (std::size_t k = 0; k < items.size(); ++k) {
        const int row = static_cast<int>(k) / kTilesPerRow;
        // The last row may be short: of 7 gifts, row 1 holds 7 - 5 = 2.
        const int inRow = std::min<int>(kTilesPerRow, static_cast<int>(items.size()) - row * kTilesPerRow);
        const int column = static_cast<int>(k) % kTilesPerRow;
        const auto tile =
            panel->add<AwardItem>(AwardItem::Options{.awardData = items[k], .sizeScale = IconManager::baseScale});
        // Centres each row by its own number of tiles. Two tiles stand 50 to the left and right of
        // the middle; five stand at -200, -100, 0, 100 and 200.
        const double x = (width - 20) / 2 + (column - (inRow - 1) / 2.0) * kTileGap;
        tile->setPosition({x - tile->getWidth() / 2, height - 50 - kTileGap * (row + 1) + 10});
    }
    const auto claim = panel->add<Button>(Language::get(txt::kClaim), ButtonType::BigYellow);
    claim->setName("readClaim");
    claim->setPosition({(width - 20) / 2, 50});
    // Once only: a second tap while the claim stands sends nothing.
    onClickHeld(*claim, {this, &ReadMailWindow::claim}, {this, [this](Ending) { refresh(); }});
    claim_ = claim;
    return bottom + height + 10;
}

// Brings the claim button in line with the stored body. Does nothing for a mail without gifts. If
// the body is missing, the button counts as unclaimed and stays enabled.
void ReadMailWindow::refresh() {
    if (!claim_) return;
    const bool claimed = body() && body()->isReward;
    claim_->setIsGray(claimed);
    claim_->setEnabled(!claimed);
}

void ReadMailWindow::reply() {
    // Passes the name and subject unescaped, because the editor puts them into input boxes and not
    // into labels with markup.
    replaceWith(make<SendMailWindow>(SendMailWindow::Mode::Reply, mailItem_.sourceName, mailItem_.title));
}

void ReadMailWindow::remove() {
    const MailBoxIndex box = tag_;
    const std::int64_t id = mailItem_.id;
    // The window can close before the server answers. The handle then tests false and the callback
    // does nothing, where a bare `this` would dangle.
    const Handle<ReadMailWindow> self{this};
    MUIPop::MUIImmediate(Language::get(txt::kAskDeleteMail), Callback<>::unowned([box, id, self] {
                             // Unowned: a late success still closes the reader, wherever it stands.
                             BuildingCommand::DeleteMail(box, id, Callback<>::unowned([self] {
                                                             if (self) self->close();
                                                         }));
                         }));
}

void ReadMailWindow::claim() {
    // A refusal shows its text; one that says the gift has gone marks it claimed, which greys the button.
    BuildingCommand::GetSysAward(mailItem_.id, {this, [this](const protocol::AwardData& award) {
                                                    // The gift is shown from the server's answer, not
                                                    // from the items that the panel was built with.
                                                    AwardDataDecoder::showSuccessWindow(award);
                                                    refresh();
                                                }});
}

}  // namespace morvask
