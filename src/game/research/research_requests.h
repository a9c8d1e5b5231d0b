#pragma once

#include "game/city/reporting_command.h"
#include "game/research/technologies_info_mgr.h"
#include "protocol/research/research_messages.h"

// Each reply brings every model up to date, diamonds and costs included.
namespace morvask {

struct LevelUpTechnologyCommand : AbstractC2SCommand<protocol::LevelUpTechnology> {
    /// With `useDiamonds`, diamonds pay for the resources that are missing.
    LevelUpTechnologyCommand(int sid, bool useDiamonds) : C2SCommand{{sid, useDiamonds}} {}
    void apply(const Reply& reply) const;
};

/// Finishes the order as its timer would, unless the timer was first.
struct ClearTechnologyTimeCammand : AbstractC2SCommand<protocol::ClearTechnologyTime> {
    explicit ClearTechnologyTimeCammand(const TechnologyQueueItem& item)
        : C2SCommand{{item.id}}, sid{item.technologySid} {}
    void apply(const Reply& reply) const;

    int sid;
};

/// The refund comes by push. When the order's timer came before the reply and finished it, the research goes back to
/// the level it had as the request left, since the server took the order off first.
struct CancelLevelUpTechnologyCommand : AbstractC2SCommand<protocol::CancelLevelUpTechnology> {
    explicit CancelLevelUpTechnologyCommand(const TechnologyQueueItem& item)
        : C2SCommand{{item.id}}, sid{item.technologySid}, level{TechnologiesInfoMgr::get().getTechLevel(sid)} {}
    void apply(const Reply&) const;

    int sid;
    int level;
};

using SendScienceQueueCommand = QueueEndNotice<protocol::ScienceQueueFinished>;

}  // namespace morvask
