/*
 * Shows the world, alliance and private chats as lists of rows and sends the player's own lines.
 * ChatManager owns the queues; a list fills itself from its queue when first shown and then
 * follows the queue's update event, even while hidden. The window keeps the line to send and the
 * recipient in members, already filtered, and send reads those rather than the fields. A sent line
 * leaves the field only when its answer arrives. A player without an alliance who asks for that
 * tab gets a prompt that leads to one.
 */
#include "screens/social/chat/chat_window.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/markup_escape.h"
#include "base/string_utils.h"
#include "base/time_utils.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/alliance/alliance_manager.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/chat/chat_manager.h"
#include "game/honour/honor_manager.h"
#include "game/mail/report_names.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/social/social_manager.h"
#include "platform/deployment.h"
#include "screens/common/actions/social_command.h"
#include "screens/common/popups/social_pops.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/social/chat/chat_line.h"
#include "screens/social/friends/friend_picker.h"
#include "screens/social/friends/player_card.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/sound_res.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

using protocol::ChatContentType;
namespace txt = texts::social;

constexpr double kRowHeight = 90;
/// The row grows by the text's height beyond this.
constexpr double kOneLineHeight = 25;
// The widest a line of text may be before it wraps, and also the fixed width of the name label.
constexpr double kTextWidth = 430;
constexpr double kBubblePadX = 40;
constexpr double kBubblePadY = 20;
constexpr double kHeadLeft = 10;
constexpr double kBubbleLeft = 92;
constexpr double kHeaderHeight = 30;
constexpr double kSystemHeadScale = 68.0 / 130;
constexpr double kHeadScale = 55.0 / 130;
constexpr double kRankScale = 2.0 / 3;

constexpr double kGapSeconds = 3;
constexpr double kScrollSeconds = 0.1;
constexpr double kInputBarHeight = 86;
// The private list starts this much lower, so that the recipient's row fits above it.
constexpr double kPrivateRowHeight = 66;
constexpr int kCommandCentre = 1;
constexpr int kAllianceLevel = 5;
constexpr double kPromptWidth = 500;
constexpr double kPromptExtraHeight = 200;

// Returns the manager's own queue, not a copy, so later reads see new lines. A tab that is neither
// world nor alliance means private.
ChatQueue& queueOf(ChatTab tab) {
    ChatManager& chat = ChatManager::get();
    if (tab == ChatTab::World) return chat.chatWorldInfosQueue;
    return tab == ChatTab::Alliance ? chat.chatGroupInfosQueue : chat.chatPrivateInfosQueue;
}

// Must pair each tab with the same channel as queueOf, because a list reads its queue when this
// event fires.
const Event<>& updateEventOf(ChatTab tab) {
    if (tab == ChatTab::World) return ChatManager::EVT_TYPE_UPDATE_WORLD_CHAT;
    return tab == ChatTab::Alliance ? ChatManager::EVT_TYPE_UPDATE_GROUP_CHAT
                                    : ChatManager::EVT_TYPE_UPDATE_PRIVATE_CHAT;
}

// Names and content are escaped here because the result is shown as markup. An arena report
// returns before its header is read.
std::string reportContent(const ChatInfo& message) {
    const std::string content = XMLDecoder::escape(message.getContent());
    if (message.fightReportType == MailBoxIndex::ArenaReports) return Language::get(txt::kSharedArenaReport, content);
    const protocol::FightMailInfo header = message.reportHeader();
    // Only the presence of the first title matters: with it the text names the second title,
    // without it the message's own content. A won defence without a first title, for instance,
    // gives the plain defence text with the content.
    const auto title1 = realTitle1(header);
    const std::string title2 = XMLDecoder::escape(realTitle2(header).value_or(""));
    // A header without a result type falls to the general text through the default case.
    switch (header.resultType().value_or(protocol::FightResultType::AttackInvalid)) {
        case protocol::FightResultType::AttackWon:
        case protocol::FightResultType::AttackLost: return Language::get(txt::kSharedAttack, title1 ? title2 : content);
        case protocol::FightResultType::DefenceWon:
        case protocol::FightResultType::DefenceLost:
            return title1 ? Language::get(txt::kSharedDefenceOfPoint, title2)
                          : Language::get(txt::kSharedDefence, content);
        default: return Language::get(txt::kSharedReport);
    }
}

}  // namespace

// A row

void ChatInfoItem::init() {
    // Builds the parts once and empty; setData fills them. The bubble has its own click for the
    // report, while the rest of the row leads to the sender's card.
    setTouchEnabled(true);
    head_ = add<Sprite>();
    head_->setName("chatHead");
    header_ = add<XMLLabel>("", CssStyles::chatName24, Size{kTextWidth, kHeaderHeight}, H::Left, V::Middle);
    header_->setName("chatHeader");
    rankIcon_ = add<Sprite>();
    rankIcon_->setName("chatRank");
    rankIcon_->setScale(kRankScale);
    bubble_ = add<ImageView>("chatItemBack.png", Stretch::Nine);
    bubble_->setName("chatBubble");
    content_ = bubble_->add<XMLLabel>("", CssStyles::chatContent24);
    content_->setName("chatContent");
    // The row sounds as a button does, on release only, wherever it is tapped.
    bubble_->onClick(this, [this] {
        AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
        if (opensReport_) openReport();
    });
    onClick(this, [this] {
        AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
        if (opensCard_) openCard();
    });
}

// The message is stored first, since the helpers called below read it, and refresh comes last,
// since it measures the texts set here.
void ChatInfoItem::setData(const ChatRowData& data) {
    tab_ = data.tab;
    chatInfo_ = data.message;
    setName("chatRow" + std::to_string(chatInfo_->id));
    const bool own = isOwn();

    const int headId = chatInfo_->head;
    head_->setSpriteFrame(PlayerInstance::getPlayerHead(headId));
    head_->setScale(headId == protocol::ChatMessage::kSystemHead ? kSystemHeadScale : kHeadScale);
    header_->setHAlign(own ? H::Right : H::Left);
    header_->setString(headerText());
    const std::string rankIcon = HonorManager::getMilitaryRankIcon(chatInfo_->militaryRank);
    // Without a rank the sprite may keep an old frame, so it is hidden, and refresh leaves hidden
    // badges out of the layout.
    if (!rankIcon.empty()) rankIcon_->setSpriteFrame(rankIcon);
    rankIcon_->setVisible(!rankIcon.empty());

    bubble_->showInPlace(own ? "chatItemBackOwn.png" : "chatItemBack.png");
    content_->setString(contentText());
    // Shared reports open from the world and alliance lists, never from the private one.
    opensReport_ = chatInfo_->contentType == ChatContentType::Report && tab_ != ChatTab::Private;
    bubble_->setTouchEnabled(opensReport_);
    // In the world list only lines of players and shared reports lead to the sender; a type this build does not know
    // is drawn as a line but leads nowhere.
    const ChatContentType type = chatInfo_->contentType;
    opensCard_ = tab_ != ChatTab::World || type == ChatContentType::Normal || type == ChatContentType::Report;
    refresh();
}

void ChatInfoItem::refresh() {
    // The text wraps only where it is wider than the bubble allows.
    content_->setAutoSizeLabel(AutoSize::Both);
    // Measured first with no width set, which gives the natural width. A text 300 wide keeps it
    // and gets a bubble of 340; one 600 wide is measured again at 430 and wraps.
    content_->setContentSize({0, 0});
    content_->updateView();
    if (content_->getTextWidth() > kTextWidth) {
        content_->setAutoSizeLabel(AutoSize::Height);
        content_->setContentSize({kTextWidth, 0});
        content_->updateView();
    }
    const Size text = content_->getTextSize();
    // A rank badge taller than the name line makes the line as tall as itself, so that it covers neither the list's
    // edge above nor the bubble below.
    const double badge = rankIcon_->isVisible() ? rankIcon_->getContentSize().height * kRankScale : 0;
    // A badge 60 high is drawn 40 high, so the name line grows from 30 to 40 and the name moves
    // down by 5 to stay in its middle.
    const double line = std::max(kHeaderHeight, badge);
    const double top = (line - kHeaderHeight) / 2;
    // With that badge a one-line row is 100 high, and a text 75 high adds 50 more, making 150.
    const double height = kRowHeight + std::max(0.0, text.height - kOneLineHeight) + line - kHeaderHeight;
    setContentSize({kWidth, height});

    const bool own = isOwn();
    const H side = own ? H::Right : H::Left;
    REL::toParent(side, V::Top, head_, kHeadLeft, 4 + top);
    // An own line mirrors the layout: the label's box ends kBubbleLeft from the right edge, and
    // its right alignment brings the name there. The vertical position counts from the bottom,
    // hence the subtraction from the height.
    header_->setPosition({own ? kWidth - kBubbleLeft - kTextWidth : kBubbleLeft, height - top - kHeaderHeight});
    bubble_->setContentSize({text.width + kBubblePadX, text.height + kBubblePadY});
    // The bubble hangs directly below the name line, however tall that is, and starts 10 nearer
    // the edge than the name.
    REL::toParent(side, V::Top, bubble_, kBubbleLeft - 10, line);
    content_->setPosition({kBubblePadX / 2, kBubblePadY / 2});
    if (rankIcon_->isVisible()) {
        // The name's width is read next, so the label must first take in its current text.
        header_->updateView();
        const double nameWidth = header_->getTextWidth();
        // Half the drawn width plus 4, because the badge is placed by its centre: one 40 wide sits
        // 24 past the end of the name. It stands left of an own name and right of another's.
        const double gap = rankIcon_->getContentSize().width * kRankScale / 2 + 4;
        const double x = own ? kWidth - kBubbleLeft - nameWidth - gap : kBubbleLeft + nameWidth + gap;
        rankIcon_->setPosition({x, height - top - kHeaderHeight / 2});
    }
}

// A source id of zero marks a system line. The check keeps such a line from counting as the
// player's own even if the player's id is zero too.
bool ChatInfoItem::isOwn() const {
    return chatInfo_->sourceId.number() != 0 && chatInfo_->sourceId == UserInfo::get().id;
}

std::string ChatInfoItem::headerText() {
    if (chatInfo_->sourceId.number() == 0) return Language::get(txt::kWorldSender, Language::get(txt::kSystemName));
    const std::string sender = XMLDecoder::escape(chatInfo_->sourceName);
    switch (tab_) {
        case ChatTab::Private:
            if (!isOwn()) return Language::get(txt::kFromSender, sender);
            // The recipient is stored once, by the first row built while the window names one.
            if (!chatInfo_->chatUserName) {
                // The current window need not be the chat; then the cast gives null, the name
                // stays unset and a later build of the row tries again. Once stored in the
                // message, the name no longer follows the recipient field.
                const auto window = WindowManager::getCurrentWindow();
                if (const auto* chat = dynamic_cast<const ChatWindow*>(window.get());
                    chat && !chat->chatUserName().empty()) {
                    chatInfo_->chatUserName = chat->chatUserName();
                }
            }
            return Language::get(txt::kToRecipient, chatInfo_->chatUserName
                                                        ? XMLDecoder::escape(*chatInfo_->chatUserName)
                                                        : Language::get(txt::kNoRecipientKnown));
        case ChatTab::Alliance: return Language::get(txt::kAllianceSender, sender);
        default: return Language::get(txt::kWorldSender, sender);
    }
}

// An exception from a message's content or report is caught here, so one unreadable line costs its
// own text and not the whole list.
std::string ChatInfoItem::contentText() const {
    try {
        switch (chatInfo_->contentType) {
            case ChatContentType::Report: return reportContent(*chatInfo_);
            case ChatContentType::System:
                // The system's own markup stays.
                return Language::get(txt::kSystemLine, chatInfo_->getContent());
            // Also draws types this build does not know, escaped like a player's line.
            default: return Language::get(txt::kLine, XMLDecoder::escape(chatInfo_->getContent()));
        }
    } catch (const std::exception& error) {
        logError("chatErr", "the line {} cannot be shown: {}", chatInfo_->id, error.what());
        return Language::get(txt::kBrokenLine);
    }
}

void ChatInfoItem::openCard() {
    // If another window is in front the cast gives null, and the card is opened with an empty chat
    // handle.
    const auto window = WindowManager::getCurrentWindow();
    ChatInfoPopView::open(chatInfo_->sourceId, chatInfo_->sourceName,
                          Handle<ChatWindow>{dynamic_cast<ChatWindow*>(window.get())});
}

void ChatInfoItem::openReport() {
    // The copied pointer keeps the message alive in the callback, which therefore needs nothing
    // from the row.
    const ChatInfoPtr message = chatInfo_;
    const auto show = [message] { WindowManager::open<FightReportWindow>(FightReportSource::fromChat(message)); };
    // A report already loaded opens at once; otherwise it is requested and the same function runs
    // on the answer.
    if (message->fightInfo) return show();
    // Unowned: the report opens also when the row has been dropped meanwhile.
    BuildingCommand::ReadOtherReport(message, Callback<>::unowned(show));
}

// A list

ChatQueue& ChatList::queue() const {
    return queueOf(tab_);
}

void ChatList::init() {
    setName("chatList" + std::to_string(static_cast<int>(tab_)));
    list_ = add<ChatRows>(getContentSize());
    list_->setItemsMargin(6);
    list_->setBounceEnabled(true);
    // Lines already in the queue are shown now; the events below bring only what comes later.
    rebuild();
    ChatManager& chat = ChatManager::get();
    listen(chat, updateEventOf(tab_), &ChatList::follow);
    if (tab_ == ChatTab::World) listen(chat, ChatManager::EVT_TYPE_GET_WORLD_QUEUE_CHAT, &ChatList::rebuild);
}

// Replaces all rows from the queue and jumps to the newest without scrolling. Unlike follow, it
// does not depend on which rows were there before.
void ChatList::rebuild() {
    std::vector<ChatRowData> rows;
    rows.reserve(queue().infos.size());
    for (const ChatInfoPtr& message : queue().infos) rows.push_back({tab_, message});
    list_->setDataList(std::move(rows));
    list_->jumpToEnd();
}

// Applies one push to the rows, relying on the list having been in step with the queue before it.
// The queue's removedLength and added describe that push, so applying them twice would drop and
// add rows twice.
void ChatList::follow() {
    const ChatQueue& channel = queue();
    int dropped = 0;
    // Rows leave from the front, oldest first, and the count stops early if the list runs empty.
    for (; dropped < channel.removedLength && !list_->getDataList().empty(); ++dropped) list_->removeItemData(0);
    // A push of more lines than the channel keeps dropped its own oldest too: those never get a row.
    const auto unshown = static_cast<std::size_t>(channel.removedLength - dropped);
    // With 10 rows and 12 removed, 10 rows go and 2 removals remain, so adding starts at the third
    // new line. The minimum keeps the start within the new lines.
    for (std::size_t k = std::min(unshown, channel.added.size()); k < channel.added.size(); ++k)
        list_->pushItemData({tab_, channel.added[k]});
    list_->scrollToEnd(kScrollSeconds);
}

// The window

void ChatWindow::init() {
    // Set back by the whole gap, so the first line can be sent at once.
    chatTime_ = TimeUtils::getSyncMillis() - static_cast<std::int64_t>(kGapSeconds * 1000);
    setWindowTitle(Language::get(txt::kChatTitle));
    // Asked for the alliance tab without an alliance, the window stands on the world and offers the way to one.
    const ChatTab asked = btnTag_;
    // The kept tab must be one that can be shown, because showTab returns to it when it refuses
    // the alliance tab.
    if (asked == ChatTab::Alliance && !AllianceManager::get().hasAlliance()) btnTag_ = ChatTab::World;
    switchButtonContainer_ = add<SwitchButtonContainer>();
    REL::relParent(switchButtonContainer_);
    switchButtonContainer_->initButtons({{Language::get(txt::kWorldTab), {this, &ChatWindow::showTab}},
                                         {Language::get(txt::kAllianceTab), {this, &ChatWindow::showTab}},
                                         {Language::get(txt::kPrivateTab), {this, &ChatWindow::showTab}}},
                                        static_cast<int>(btnTag_));
    // The input bar and private row come before showTab and setPrivateText, which use the row and
    // the recipient field made there.
    initInputBar();
    initPrivateRow();
    // The world list is always there.
    showList(ChatTab::World);
    // Passes the tab asked for, not the one kept, so that a player without an alliance gets the
    // prompt.
    showTab(static_cast<int>(asked));
    if (!startTarget_.empty()) setPrivateText(startTarget_);
    // A name that arrives with this event fills the recipient field just as the starting recipient
    // does.
    listen(SocialManager::get(), SocialManager::EVT_ONE_FRIEND_REFRESH, &ChatWindow::setPrivateText);
}

void ChatWindow::initInputBar() {
    const auto bar = uiBottomBorder();
    bar->removeAllChildren();
    const auto back = bar->add<ImageView>("viewBack.png", Stretch::Nine);
    back->setContentSize({bar->getWidth(), kInputBarHeight});
    REL::toParent(H::Center, V::Bottom, back);
    field_ = bar->add<InputBox>(Size{bar->getWidth() - 190, 56});
    field_->setName("chatField");
    field_->setIsShowMask(true);
    REL::toParent(H::Left, V::Bottom, field_, 14, 16);
    // Keeps pendingLine_ in step with the field; send looks at nothing else for the text.
    field_->addEventListener(EditBox::CHANGED, this, &ChatWindow::typed);
    // A phone's keyboard sends from its return key on iOS only; elsewhere the key just closes the keyboard.
    if (curPlatform() == TargetPlatform::Ios) field_->addEventListener(EditBox::RETURN, this, [this] { send(); });
    // From here on this local hides the method of the same name, so the handler below names the
    // method in full.
    const auto send = bar->add<Button>(Language::get(txt::kSend), ButtonType::Blue);
    send->setName("chatSend");
    REL::toParent(H::Right, V::Bottom, send, 12, 4);
    send->onClick(this, &ChatWindow::send);
}

void ChatWindow::initPrivateRow() {
    const Handle<Node> area = switchButtonContainer_->viewLayer();
    const auto row = area->add<Layout>(Size{area->getWidth(), kPrivateRowHeight});
    row->setName("privateRow");
    REL::toParent(H::Left, V::Top, row, 0, SwitchButtonContainer::kPageTop);
    const auto friends = row->add<Button>(Language::get(txt::kFriends), "privateBottom.png");
    friends->setName("chatFriends");
    REL::toParent(H::Left, V::Middle, friends, 12);
    friends->onClick(this, &ChatWindow::pickFriend);
    target_ = row->add<InputBox>(Size{row->getWidth() - 200, 50});
    target_->setName("chatTarget");
    REL::toParent(H::Right, V::Middle, target_, 16);
    target_->addEventListener(EditBox::CHANGED, this, &ChatWindow::targetTyped);
    privateRow_ = row;
}

void ChatWindow::showList(ChatTab tab) {
    // The tabs count from 1 and the array from 0, so the alliance list is lists_[1], the slot that
    // showTab tests.
    Handle<ChatList>& list = lists_[static_cast<int>(tab) - 1];
    if (!list) {
        const Handle<Node> area = switchButtonContainer_->viewLayer();
        const double top = SwitchButtonContainer::kPageTop + (tab == ChatTab::Private ? kPrivateRowHeight : 0);
        // Above the input bar, which lies over the bottom of the page.
        list = area->add<ChatList>(Size{area->getWidth(), area->getHeight() - top - kInputBarHeight - 6}, tab);
        list->setPosition({0, kInputBarHeight});
    }
    // The other lists are only hidden. They keep their rows and go on following their queues, so
    // returning to one needs no rebuild.
    for (const auto& other : lists_)
        if (other) other->setVisible(other == list);
}

void ChatWindow::showTab(int tab) {
    const auto chosen = static_cast<ChatTab>(tab);
    // An alliance list that already exists stays reachable even if the player has since left the
    // alliance; only its first showing needs membership.
    if (chosen == ChatTab::Alliance && !lists_[1] && !AllianceManager::get().hasAlliance()) {
        // Back to the tab shown, and the way to an alliance.
        switchButtonContainer_->switchButtons(static_cast<int>(btnTag_), btnTag_ == ChatTab::Private);
        const auto prompt = make<AboutAlliancePopWindow>();
        const auto popup = MUIAlter::show({.info = prompt,
                                           .title = Language::get(txt::kAllianceChatTitle),
                                           .flag = AlterButtons::None,
                                           .isShowCloseButton = true});
        // The prompt has to exist before the pop-up that shows it, so it learns only now which
        // pop-up to close.
        prompt->setMUIAlter2(popup);
        return;
    }
    btnTag_ = chosen;
    showList(chosen);
    privateRow_->setVisible(chosen == ChatTab::Private);
}

// Goes through the tab buttons instead of calling showTab directly, so the marked button and the
// page agree.
void ChatWindow::switchToTab(ChatTab tab) {
    switchButtonContainer_->switchButtonByIndex(static_cast<int>(tab));
}

// Sets both, since send reads the member and the player sees the field.
void ChatWindow::setPrivateText(const std::string& name) {
    chatUserName_ = name;
    target_->setText(name);
}

void ChatWindow::typed(EditBox& field) {
    chat::TypedLine line = chat::prepareLine(field.getText());
    // Written back only if cutting or masking changed something, so ordinary typing leaves the
    // field alone.
    if (line.shown != field.getText()) field.setText(line.shown);
    pendingLine_ = std::move(line.pending);
}

// The recipient kept is the filtered one, so the name shown and the name sent to are the same.
void ChatWindow::targetTyped(EditBox& field) {
    chatUserName_ = chat::prepareTarget(field.getText());
    if (chatUserName_ != field.getText()) field.setText(chatUserName_);
}

void ChatWindow::pickFriend() {
    FriendLsitView::open();
}

void ChatWindow::send() {
    // Nothing typed yet, a line already cleared by sent, or a blank one: none of these restarts
    // the gap.
    if (!pendingLine_ || isBlank(*pendingLine_)) return;
    const std::int64_t now = TimeUtils::getSyncMillis();
    const double elapsed = static_cast<double>(now - chatTime_) / 1000;
    // The message gives the wait in whole seconds: 2.4 seconds after the last try it says 1, after
    // 0.5 it says 2.
    if (elapsed < kGapSeconds) return MUIPop::SendNextChatTime(elapsed >= 2 ? 1 : 2);
    // The gap restarts before the checks, so a refused line restarts it too.
    chatTime_ = now;
    // An answer may come after the wait was given up on, when the player may have typed on.
    const Callback<> done{this, [this, line = *pendingLine_] { sent(line); }};
    // The line stays in the field until the answer calls sent, so a refused or unanswered line can
    // be sent again.
    switch (btnTag_) {
        case ChatTab::World: return BuildingCommand::SendWorldChat(*pendingLine_, done);
        case ChatTab::Alliance: return BuildingCommand::SendGroupChat(*pendingLine_, done);
        case ChatTab::Private:
            // An exact comparison with the player's own name, made before the check for an empty
            // recipient.
            if (chatUserName_ == UserInfo::get().name) return MUIPop::NotSendSelf();
            if (chatUserName_.empty()) return MUIPop::InputUserName();
            return BuildingCommand::SendPrivateChat(*pendingLine_, chatUserName_, done);
    }
}

void ChatWindow::sent(const std::string& line) {
    // If "hi" was sent and the field has since become "hi there", the two differ and the newer
    // text stays. Both sides are in the escaped and masked form.
    if (pendingLine_ != line) return;
    pendingLine_.reset();
    field_->setText("");
}

// The way to an alliance

void AboutAlliancePopWindow::init() {
    const auto first =
        add<XMLLabel>(Language::get(txt::kNoAllianceYet), CssStyles::default24, Size{kPromptWidth, 0}, H::Center);
    // The label is made with height 0 and takes its height from the text. It is updated at once
    // because the layout below reads that height.
    first->setAutoSizeLabel(AutoSize::Height);
    first->updateView();
    const auto second =
        add<XMLLabel>(Language::get(txt::kJoinOrFound), CssStyles::default22, Size{kPromptWidth, 0}, H::Center);
    second->setAutoSizeLabel(AutoSize::Height);
    second->updateView();
    // Texts 30 and 60 high give a prompt of 500 by 260, with the second text starting 50 below the
    // top.
    setContentSize({kPromptWidth, second->getTextHeight() + kPromptExtraHeight});
    REL::toParent(H::Left, V::Top, first, 0, 10);
    REL::toParent(H::Left, V::Top, second, 0, 20 + first->getTextHeight());
    const auto join = add<Button>(Language::get(txt::kJoinAlliance), ButtonType::Blue);
    join->setName("joinAlliance");
    REL::toParent(H::Center, V::Bottom, join, -110, 4);
    join->onClick(this, [this] { go(routes::AllianceHasNot::kListTab); });
    const auto found = add<Button>(Language::get(txt::kFoundAlliance), ButtonType::Green);
    found->setName("foundAlliance");
    REL::toParent(H::Center, V::Bottom, found, 110, 4);
    found->onClick(this, [this] { go(routes::AllianceHasNot::kCreateTab); });
}

// Both buttons pass through here and differ only in the tab they open.
void AboutAlliancePopWindow::go(int tab) {
    const BuildingInfo* centre = BuildingsInfoMgr::get().getBuilding(kCommandCentre);
    // A missing building counts as too low a level. The prompt stays open under the message, as it
    // is hidden only once the check has passed.
    if (!centre || centre->level < kAllianceLevel) return MUIPop::toast(Language::get(txt::kCommandCentreTooLow));
    if (popup_) popup_->hide();
    open(routes::AllianceHasNot{.tab = tab});
}

}  // namespace morvask
