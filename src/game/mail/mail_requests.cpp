/*
 * Passes the replies to mail requests, and the mails that the server pushes, on to MailManager,
 * which holds the state and raises the events. Where a reply does not say which mail or box it
 * concerns, the values come from the request that was sent.
 */
#include "game/mail/mail_requests.h"

#include "game/award/award_data_decoder.h"
#include "game/mail/mail_manager.h"
#include "net/s2c_data_update.h"

namespace morvask {
namespace {

void onMail(const protocol::MailPush& push) {
    MailManager::get().receiveMailInfo(push);
}

void markClaimed(std::int64_t id) {
    auto& bodies = MailManager::get().mailContentBox.commonMailContents;
    // A body that was never opened is not in the map, and then nothing is marked.
    if (const auto body = bodies.find(id); body != bodies.end()) body->second.isReward = true;
}

}  // namespace

void GetMailListCommand::apply(const Reply& reply) const {
    MailManager::get().decode(reply);
}

void GetTenMailCommand::apply(const Reply& reply) const {
    MailManager::get().decode(reply.box, reply.page);
}

void ReadMailCommand::apply(const Reply& reply) const {
    MailManager::get().readMail(request.id, reply);
}

void DeleteMailCommand::apply(const Reply&) const {
    // MailManager throws for an index outside the three boxes, so a deletion of any other type
    // must stop here.
    if (isMailBox(request.msgType)) MailManager::get().deleteOneMailByIndexAndId(request.msgType, request.id);
}

void BatchDeleteMailCommand::apply(const Reply&) const {
    MailManager::get().batchDeleteMail(request.msgType, request.ids);
}

void DeleteAllMailCommand::apply(const Reply&) const {
    MailManager::get().deleteAllMailByIndex(request.msgType);
}

void GetSysAwardCommand::apply(const Reply& award) const {
    AwardDataDecoder::addAWard(award);
    markClaimed(request.messageId);
}

void GetSysAwardCommand::refused(ReturnCode state) const {
    // No award is added here, and any other code leaves the body as it is.
    if (state == ReturnCode::ALREADY_CLAIMED) markClaimed(request.messageId);
}

void registerMailPushes(S2CDataUpdate& pushes) {
    pushes.on(onMail);
}

}  // namespace morvask
