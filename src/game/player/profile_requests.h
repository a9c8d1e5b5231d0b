#pragma once

#include <string>
#include <utility>

#include "game/city/reporting_command.h"
#include "protocol/player/profile_messages.h"

// A ReportingCommand shows a refusal itself; the other two leave that to their caller.
namespace morvask {

/// Tells the player whether the level rose.
struct DominanceLevelUpCommand : ReportingCommand<protocol::DominanceLevelUp> {
    void apply(const Reply& reply) const;
};

struct SkillLevelUpCommand : ReportingCommand<protocol::SkillLevelUp> {
    /// With `useDiamonds`, diamonds pay for the skill chips that are missing.
    explicit SkillLevelUpCommand(int sid, bool useDiamonds = false) : ReportingCommand{{sid, useDiamonds}} {}
    void apply(const Reply& reply) const;
};

/// The chips come back by push.
struct SkillResetCommand : ReportingCommand<protocol::SkillReset> {
    void apply(const Reply& reply) const;
};

struct BuyEnergyCommand : AbstractC2SCommand<protocol::BuyEnergy> {
    void apply(const Reply& reply) const;
};

/// Also stores the head.
struct ChangeHeadCommand : ReportingCommand<protocol::ChangeHead> {
    explicit ChangeHeadCommand(int headId) : ReportingCommand{{headId}} {}
    void apply(const Reply& reply) const;
};

/// The day's free reputation.
struct ReputationAddCommand : ReportingCommand<protocol::ReputationAdd> {
    void apply(const Reply&) const;
};

struct BuyReputationCommand : ReportingCommand<protocol::BuyReputation> {
    void apply(const Reply&) const;
};

struct ChangeCityShowTypeCommand : AbstractC2SCommand<protocol::ChangeCityShowType> {
    explicit ChangeCityShowTypeCommand(int showType) : C2SCommand{{showType}} {}
    void apply(const Reply&) const;
};

/// Names the commander and gives the role's portrait; the mark that the name was chosen comes with the next login.
struct ChangePlayerNameCommand : AbstractC2SCommand<protocol::ChangePlayerName> {
    ChangePlayerNameCommand(std::string playerName, int photoId) : C2SCommand{{std::move(playerName), photoId}} {}
    void apply(const Reply&) const;
};

/// Grants the award of a gift code before the caller hears of it.
struct ExchangeCommand : AbstractC2SCommand<protocol::ExchangeGiftCode> {
    explicit ExchangeCommand(std::string code) : C2SCommand{{std::move(code)}} {}
    void apply(const Reply& award) const;
};

}  // namespace morvask
