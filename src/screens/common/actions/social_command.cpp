/*
 * Sends mail, chat, friend and blacklist actions to the server, mostly as one request through
 * `perform`, which calls `finish` on success and shows a refusal's text. Revenge handles its own
 * reply, because one refusal has a pop-up of its own. Opening another player's report also keeps a
 * flag on the chat line while its request runs, and stores the result there.
 */
#include "screens/common/actions/social_command.h"

#include "game/alliance/alliance_requests.h"
#include "game/chat/chat_requests.h"
#include "game/mail/mail_requests.h"
#include "game/social/social_requests.h"
#include "game/world/world_requests.h"
#include "net/ending_watch.h"
#include "screens/common/actions/perform.h"
#include "screens/common/popups/world_pops.h"

namespace morvask::BuildingCommand {

void ReadMail(MailBoxIndex box, std::int64_t id, Callback<> finish) {
    perform(ReadMailCommand{box, id}, finish);
}

void GetTenMail(MailBoxIndex box, std::int64_t lastId, Callback<> finish) {
    perform(GetTenMailCommand{box, lastId}, finish);
}

void DeleteMail(MailBoxIndex box, std::int64_t id, Callback<> finish) {
    perform(DeleteMailCommand{box, id}, finish);
}

void batchDeleteMail(MailBoxIndex box, std::vector<std::int64_t> ids, Callback<> finish) {
    // The list is taken by value and moved on, so the caller's selection can change while the
    // request is under way.
    perform(BatchDeleteMailCommand{box, std::move(ids)}, finish);
}

void DeleteAllMail(MailBoxIndex box, Callback<> finish) {
    perform(DeleteAllMailCommand{box}, finish);
}

void SendMail(const std::string& receiver, const std::string& title, const std::string& content, Callback<> finish) {
    perform(SendMailCommand{{receiver, title, content}}, finish);
}

void SendAllianceMail(const std::string& title, const std::string& content, Callback<> finish) {
    perform(SendAllianceMailCommand{{title, content}}, finish);
}

void GetSysAward(std::int64_t id, Callback<const protocol::AwardData&> finish) {
    perform(GetSysAwardCommand{id}, finish);
}

void RevengeLogic(MapCell cell, PlayerId targetId, Callback<const protocol::NodeInfo&> finish) {
    // `perform` would show the general text for every refusal, but a target that has moved gets
    // its own pop-up, so this goes to `exec`. Either way `finish` stays uncalled.
    const auto answered = [finish](ReturnCode state, const protocol::RevengeTarget& target) {
        if (state == ReturnCode::SUCCESS) return finish(target);
        state == ReturnCode::TARGET_MOVED ? MUIPop::TargetNotAuto() : ErrorCode::popErrorCodeTip(state);
    };
    // Unowned: it holds only the caller's callback, which checks its own owner.
    exec(RevengeCommand{{cell, targetId}}, RevengeCommand::Done::unowned(answered));
}

void SendWorldChat(const std::string& text, Callback<> finish) {
    perform(WorldChatCommand{{text}}, finish);
}

void SendGroupChat(const std::string& text, Callback<> finish) {
    perform(GroupChatCommand{{text}}, finish);
}

void SendPrivateChat(const std::string& text, const std::string& receiver, Callback<> finish) {
    // The text comes before the receiver, while `SendMail` takes the receiver first. Both are
    // strings, so a swap would still compile.
    perform(PrivateChatCommand{{text, receiver}}, finish);
}

void ShareReport(protocol::ShareChannel channel, std::int64_t reportId, MailBoxIndex box, Callback<> finish) {
    perform(ShareReportCommand{{channel, reportId, box}}, finish);
}

void ReadOtherReport(const ChatInfoPtr& message, Callback<> finish) {
    // One request a line: a second tap while it stands, once the mask has lifted, would open the report twice.
    if (message->isFetchingReport) return;
    // Set before the request is sent, so that the test above already holds for the next tap.
    message->isFetchingReport = true;
    // Clears the flag on any ending, not just on success; otherwise one refusal would leave the
    // line unable to open its report again. The request has to be sent inside the function given
    // here, since that is how its ending reaches the hook.
    whenEnded(Callback<Ending>::unowned([message](Ending) { message->isFetchingReport = false; }), [&] {
        perform(ReadOtherReportCommand{{{message->sourceId, message->battleReportId, message->fightReportType}}},
                [message, finish](const protocol::MailFightReportContent& report) {
                    // Stored before `finish` runs, because `finish` takes no argument and can find
                    // the report only on the message.
                    message->fightInfo = report;
                    finish();
                });
    });
}

void CheckChatInfo(PlayerId playerId, Callback<const protocol::OtherPlayerData&> finish) {
    perform(CheckChatInfoCommand{{playerId}}, finish);
}

void AddFriend(const std::string& name, PlayerId playerId, Callback<> finish) {
    // Adding sends the name along with the id, while removing a friend needs the id alone. The
    // blacklist pair below works the same way.
    perform(AddFriendCommand{{name, playerId}}, finish);
}

void DeleteFriend(PlayerId playerId, Callback<> finish) {
    perform(DeleteFriendCommand{{playerId}}, finish);
}

void AddBlackList(const std::string& name, PlayerId playerId, Callback<> finish) {
    perform(AddBlackListCommand{{name, playerId}}, finish);
}

void DeleteBlackList(PlayerId playerId, Callback<> finish) {
    perform(DeleteBlackListCommand{{playerId}}, finish);
}

}  // namespace morvask::BuildingCommand
