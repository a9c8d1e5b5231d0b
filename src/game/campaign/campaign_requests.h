#pragma once

#include "net/request.h"
#include "protocol/campaign/campaign_messages.h"

namespace morvask {

class S2CDataUpdate;

/// Changes no model: the fight entry takes the energy and marks the battle, and the result panel grants the award.
struct GetChapterFightDataCommand : AbstractC2SCommand1<protocol::GetChapterFightData> {
    using C2SCommand::C2SCommand;
    static constexpr bool isBackground = true;
};

/// Claims a star box and grants what is in it.
struct GetChapterAwardCommand : AbstractC2SCommand<protocol::GetChapterAward> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& award) const;
};

void registerCampaignPushes(S2CDataUpdate& pushes);

}  // namespace morvask
