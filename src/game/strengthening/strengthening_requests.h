#pragma once

#include "net/request.h"
#include "protocol/strengthening/strengthening_messages.h"

namespace morvask {

/// The data cores that it uses are the caller's to deduct.
struct StrengthUpgradeAttrCommand : AbstractC2SCommand<protocol::StrengthUpgradeAttr> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& reply) const;
};

struct GetTransInfoCommand : AbstractC2SCommand<protocol::GetTransInfo> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

/// Changes no model: the fight entry takes the energy and counts the win, and the result panel grants the award.
struct ChallengeTransCommand : AbstractC2SCommand1<protocol::ChallengeTrans> {
    using C2SCommand::C2SCommand;
    static constexpr bool isBackground = true;
};

}  // namespace morvask
