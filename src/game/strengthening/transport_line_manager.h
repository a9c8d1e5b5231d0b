#pragma once

#include <map>
#include <optional>

#include "base/singleton.h"
#include "protocol/aircraft/aircraft_slot_list.h"

namespace morvask {

/// What the transport tab remembers between battles. A login clears none of it.
class TransportLineManager : public Singleton<TransportLineManager> {
public:
    /// The squad last sent against a line.
    void setSelCampaign(std::optional<protocol::AircraftSlotList> squad) { selCampaign_ = squad; }
    const std::optional<protocol::AircraftSlotList>& getSelCampaign() const { return selCampaign_; }

    /// The challenges made today.
    void setHasChallengeCount(int lineId, int count) { hasChallengeCount_[lineId] = count; }
    int getHasChallengeCount(int lineId) const {
        return hasChallengeCount_.contains(lineId) ? hasChallengeCount_.at(lineId) : 0;
    }

private:
    std::optional<protocol::AircraftSlotList> selCampaign_;
    std::map<int, int> hasChallengeCount_;
};

}  // namespace morvask
