/*
 * Ties the arena requests to the code that stores their replies. A command wraps one protocol
 * message, and its `apply` puts the reply into the models, in place where one call does it and in
 * the source file where it takes more. `apply` is static where the reply is enough, and a const
 * member where it also needs what was sent. Pushes answer no request, so their handlers are
 * registered apart from the commands.
 */
#pragma once

#include "game/arena/arena_info_mgr.h"
#include "net/request.h"
#include "protocol/arena/arena_messages.h"

namespace morvask {

class S2CDataUpdate;

struct GetArenaInfoCommand : AbstractC2SCommand1<protocol::GetArenaInfo> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& baseInfo) { ArenaInfoMgr::get().decodeBaseInfo(baseInfo); }
};

struct GetArenaTeamCommand : AbstractC2SCommand1<protocol::GetArenaTeam> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& team) { ArenaInfoMgr::get().setTeam(team); }
};

struct SaveArenaTeamCommand : AbstractC2SCommand1<protocol::SaveArenaTeam> {
    using C2SCommand::C2SCommand;
    // The reply isn't read: the team that was sent becomes the model's once the reply is applied.
    void apply(const Reply&) const { ArenaInfoMgr::get().setTeam(request.team); }
};

/// Stores the fail time. The fight entry counts the challenge, and the result panel grants the award.
struct ChallengeCommand : AbstractC2SCommand1<protocol::ArenaChallenge> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

struct GetChallengeRecordListCommand : AbstractC2SCommand1<protocol::GetChallengeRecordList> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply) { ArenaInfoMgr::get().decodeFightRecordList(reply.records); }
};

struct GetChallengeFightReportCommand : AbstractC2SCommand1<protocol::GetChallengeFightReport> {
    using C2SCommand::C2SCommand;
    // The record id is taken from the request, so that the report is stored under the record that
    // was asked for.
    void apply(const Reply& report) const { ArenaInfoMgr::get().decodeFightReport(request.recordId, report); }
};

struct BuyChallengePointCommand : AbstractC2SCommand1<protocol::BuyChallengePoint> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

struct ClearArenaFailCooldownCommand : AbstractC2SCommand1<protocol::ClearArenaFailCooldown> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

using AreanChallengeFightPlayBackCommand = AbstractC2SCommand1<protocol::ArenaChallengeFightPlayBack>;

struct GetArenaRankListCommand : AbstractC2SCommand1<protocol::GetArenaRankList> {
    using C2SCommand::C2SCommand;
    // The page is decoded together with the start that was requested, which tells the manager
    // where its rows belong.
    void apply(const Reply& page) const { ArenaInfoMgr::get().decodeRankInfo(page, request.start); }
};

struct GetIntegralShopInfoCommand : AbstractC2SCommand1<protocol::GetIntegralShopInfo> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

/// Claims yesterday's reward and grants it.
struct GetArenaRankAwardCommand : AbstractC2SCommand1<protocol::GetArenaRankAward> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& award);
};

namespace arena {

// The request carries only the offer's id, so the command keeps the offer itself until the reply
// comes and `apply` needs the item and its count.
struct ExchangeGoodsCommand : AbstractC2SCommand1<protocol::ExchangeArenaGoods> {
    explicit ExchangeGoodsCommand(const protocol::IntegralExchangeInfo& offer) : C2SCommand{{offer.id}}, goods{offer} {}
    void apply(const Reply& points) const;
    // A copy, so the offer passed to the constructor needn't outlive the command.
    protocol::IntegralExchangeInfo goods;
};

}  // namespace arena

void registerArenaPushes(S2CDataUpdate& pushes);

}  // namespace morvask
