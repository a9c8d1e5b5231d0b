/*
 * Shows the latest chat message on a single line. Each channel's update event rewrites the whole
 * text from the newest entry of that channel's queue, so the channel heard from last wins, and an
 * empty queue leaves the line as it was. Names and message texts pass through oneLine() before
 * they are put into the localized markup.
 */
#include "screens/home/bar/chat_ticker.h"

#include <algorithm>

#include "game/chat/chat_manager.h"
#include "game/mail/report_names.h"
#include "game/player/user_info.h"
#include "screens/home/home_texts.h"
#include "services/language.h"
#include "ui/text/xml_decoder.h"

namespace morvask {
namespace {

/// In place of a recipient whose name has not been kept.
constexpr const char* kUnknownRecipient = "…";

/// What a player wrote, as markup for a single line.
std::string oneLine(std::string words) {
    // Line breaks become spaces for the single line. The escape then keeps characters such as "<"
    // in a player's words from being read as markup by the label.
    std::ranges::replace(words, '\n', ' ');
    return XMLDecoder::escape(words);
}

// Turns a fight report into one sentence. Arena reports take the opponent from the message content
// and return before the mail header is read.
std::string reportText(const ChatInfo& message) {
    if (message.fightReportType == MailBoxIndex::ArenaReports)
        return Language::get(texts::home::kArenaReport, oneLine(message.content));

    using enum protocol::FightResultType;
    const protocol::FightMailInfo header = message.reportHeader();
    const auto result = header.resultType();
    const auto point = realTitle2(header);
    // The name from the header is preferred; without one the message content stands in for it.
    const std::string opponent = oneLine(point.value_or(message.content));
    if (result == AttackWon || result == AttackLost) return Language::get(texts::home::kReportAttack, opponent);
    // For a defence the wording itself depends on whether the header gave a name. Results outside
    // the four cases fall through to the general report text below.
    if (result == DefenceWon || result == DefenceLost)
        return Language::get(point ? texts::home::kReportDefense : texts::home::kReportAttacked, opponent);
    return Language::get(texts::home::kBattleReport);
}

std::string lineOf(const char* key, std::string speaker, const ChatInfo& message) {
    using enum protocol::ChatContentType;
    const std::string text = message.contentType == Report
                                 ? reportText(message)
                                 : Language::get(message.contentType == System ? texts::home::kChatSystem24Value
                                                                               : texts::home::kChatContent24Value,
                                                 oneLine(message.getContent()));
    // Only the speaker is escaped here. The text was escaped piece by piece when it was composed,
    // and a second pass would show its markup as characters.
    return Language::get(key, oneLine(std::move(speaker)), text);
}

// Lends a pointer into the queue, or null when it is empty; the callers use it at once and do not
// keep it.
const ChatInfo* newestOf(const ChatQueue& queue) {
    return queue.infos.empty() ? nullptr : queue.infos.back().get();
}

}  // namespace

ChatTicker::ChatTicker(Size size) : XMLLabel{{}, CssStyles::default24, size, H::Left, V::Middle} {}

void ChatTicker::init() {
    setIsSingleLine(true);
    ChatManager& chat = ChatManager::get();
    listen(chat, ChatManager::EVT_TYPE_UPDATE_WORLD_CHAT, &ChatTicker::updateWorldChatContent);
    listen(chat, ChatManager::EVT_TYPE_UPDATE_GROUP_CHAT, &ChatTicker::updateAllianceChatContent);
    // A frame later an open chat window has noted the recipient on the message.
    listen(chat, ChatManager::EVT_TYPE_UPDATE_PRIVATE_CHAT, [this] {
        timeout({this, &ChatTicker::updatePrivateChatContent}, 0);
    });
    // With no world messages yet, the call below writes nothing and the line is filled when the
    // queue arrives. If there are some already, this extra listener is not needed.
    if (chat.chatWorldInfosQueue.infos.empty())
        listen(chat, ChatManager::EVT_TYPE_GET_WORLD_QUEUE_CHAT, &ChatTicker::updateWorldChatContent);
    updateWorldChatContent();
}

void ChatTicker::updateWorldChatContent() {
    // A source number above 0 is a player, shown by name; with 0 or less the speaker is the
    // localized word for the system.
    if (const ChatInfo* message = newestOf(ChatManager::get().chatWorldInfosQueue))
        setString(lineOf(texts::home::kChatLine,
                         message->sourceId.number() > 0 ? message->sourceName : Language::get(texts::home::kSystem),
                         *message));
}

void ChatTicker::updateAllianceChatContent() {
    if (const ChatInfo* message = newestOf(ChatManager::get().chatGroupInfosQueue))
        setString(lineOf("uc826", message->sourceName, *message));
}

void ChatTicker::updatePrivateChatContent() {
    const ChatInfo* message = newestOf(ChatManager::get().chatPrivateInfosQueue);
    if (!message) return;
    // One's own message names the recipient, or the placeholder if no name has been noted; one
    // from somebody else names the sender.
    setString(message->sourceId == UserInfo::get().id
                  ? lineOf("uc827", message->chatUserName.value_or(kUnknownRecipient), *message)
                  : lineOf("uc828", message->sourceName, *message));
}

}  // namespace morvask
