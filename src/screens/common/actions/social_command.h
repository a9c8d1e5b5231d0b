#pragma once

#include "base/callback.h"
#include "game/chat/chat_info.h"
#include "protocol/mail/mail_messages.h"
#include "protocol/social/social_messages.h"
#include "protocol/world/node_info.h"

/// The player's actions on mail, chat, friends and the black list; see building_command.h.
namespace morvask::BuildingCommand {

// Mail

void ReadMail(MailBoxIndex box, std::int64_t id, Callback<> finish = {});
/// Those that follow the last one held.
void GetTenMail(MailBoxIndex box, std::int64_t lastId, Callback<> finish = {});
void DeleteMail(MailBoxIndex box, std::int64_t id, Callback<> finish = {});
void batchDeleteMail(MailBoxIndex box, std::vector<std::int64_t> ids, Callback<> finish = {});
void DeleteAllMail(MailBoxIndex box, Callback<> finish = {});
void SendMail(const std::string& receiver, const std::string& title, const std::string& content,
              Callback<> finish = {});
void SendAllianceMail(const std::string& title, const std::string& content, Callback<> finish = {});
void GetSysAward(std::int64_t id, Callback<const protocol::AwardData&> finish = {});
/// Looks for an attacker's city where a report places it.
void RevengeLogic(MapCell cell, PlayerId targetId, Callback<const protocol::NodeInfo&> finish);

// Chat

void SendWorldChat(const std::string& text, Callback<> finish = {});
void SendGroupChat(const std::string& text, Callback<> finish = {});
void SendPrivateChat(const std::string& text, const std::string& receiver, Callback<> finish = {});
void ShareReport(protocol::ShareChannel channel, std::int64_t reportId, MailBoxIndex box, Callback<> finish = {});
/// Stores the report in the message that shares it. Sends nothing while a request for that message stands.
void ReadOtherReport(const ChatInfoPtr& message, Callback<> finish = {});

// Other players

void CheckChatInfo(PlayerId playerId, Callback<const protocol::OtherPlayerData&> finish);
void AddFriend(const std::string& name, PlayerId playerId, Callback<> finish = {});
void DeleteFriend(PlayerId playerId, Callback<> finish = {});
void AddBlackList(const std::string& name, PlayerId playerId, Callback<> finish = {});
void DeleteBlackList(PlayerId playerId, Callback<> finish = {});

}  // namespace morvask::BuildingCommand
