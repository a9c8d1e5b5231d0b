#pragma once

#include "game/city/timed_queue.h"
#include "protocol/research/technologies_info.h"
#include "rules/research/research_levels.h"

namespace morvask {

using TechnologyQueueItem = Timed<protocol::ResearchOrder>;

/// The research levels, and the running research by research sid. Each event is raised plain, then `.of(sid)`.
class TechnologiesInfoMgr final : public TimedQueue<TechnologiesInfoMgr, int, protocol::ResearchOrder> {
public:
    static constexpr Event<const TechnologyQueueItem&> EVT_TYPE_START_STUDY{"evt_type_start_study"};
    /// With the sid.
    static constexpr Event<int> EVT_TYPE_CANCEL_STUDY{"evt_type_cancel_study"};
    static constexpr Event<int> EVT_TYPE_STUDY_COMPLETE{"evt_type_study_complete"};
    /// Each second for each order, also in the second that finishes it.
    static constexpr Event<const TechnologyQueueItem&> EVT_TYPE_UPDATE_REMAINING_TIME{"evt_type_update_remaining_time"};

    void init(const protocol::TechnologiesInfo& info);

    const protocol::LevelList& getInfos() const { return infos_; }
    int getTechLevel(int sid) const { return infos_.levelOf(sid); }
    ResearchBonus bonus() const { return ResearchBonus{infos_}; }
    const Items& getQueue() const { return items(); }

    /// With the server's end time.
    void addQueueItem(const protocol::ResearchOrder& order);
    void cancelStudyItem(int sid);
    /// Puts a research that stands above that level back to it, and announces it as a cancel: the server cancelled an
    /// order that the client's own timer had already finished.
    void levelBackTo(int sid, int level);
    /// Raises the level and tells the player and the server. Does nothing without an order.
    void studyCompleteItem(int sid);

private:
    void update(const TechnologyQueueItem& item) override;

    protocol::LevelList infos_;
};

}  // namespace morvask
