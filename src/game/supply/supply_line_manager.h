#pragma once

#include <optional>

#include "base/event.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "protocol/supply/supply_records.h"
#include "rules/supply/supply_table.h"

namespace morvask {

/// The supply line: stages that can each be won once a day. Only a stage's first win of the day costs energy.
class SupplyLineManager : public Manager<SupplyLineManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_RESET_ALL_POINT{"evt_reset_all_point"};
    /// Raised for the stage's sid, then plain.
    static constexpr Event<> EVT_SUPPLY_LINE_FINISH{"evt_supply_line_finish"};
    /// Raised plain, then for the stage's sid.
    static constexpr Event<> EVT_STARNUN_CHANGE{"evt_starnum_change"};

    /// Takes the login's record.
    void decode(const protocol::SupplyLineRecord& record) {
        record_ = record;
        dispatchEvent(EVT_TYPE_RESET);
    }
    /// Raises no event.
    void clearDailyMarks() { record_.energyCostMark = record_.supplyLineMark = 0; }

    struct SupplyLineInfo {
        int sid;
        int starNum;  ///< Of the last win; 0 without one.
    };
    SupplyLineInfo getSupplyInfoBySid(int sid) const;
    void setSupplyInfoBySid(int sid, int starNum);

    bool judgeEnergyIsCostBySid(int sid) const { return (record_.energyCostMark & record_.bitOf(sid)) != 0; }
    void setEnergyCostFinishBySid(int sid) { record_.energyCostMark |= record_.bitOf(sid); }
    bool judgeSupplyIsFinishBySid(int sid) const { return (record_.supplyLineMark & record_.bitOf(sid)) != 0; }
    void setSupplyFinishBySid(int sid);
    /// What a win brings about: the energy is taken unless it was paid today, and both marks are set.
    void settleWin(int sid);

    /// The stages that are open and not yet won today.
    int getAllPointCount() const;
    bool judgeIsAttack() const { return getAllPointCount() > 0; }

    /// Makes every stage unfinished and counts the reset. Energy that was paid stays paid.
    void resetAllPoint();
    static int getResetAllPointGems() { return kSupplyLineResetGems; }
    /// The resets left today.
    static int getRemainCount();

    /// The squad last sent against a stage.
    void setSelCampaign(std::optional<protocol::AircraftSlotList> squad) { selCampaign_ = squad; }
    const std::optional<protocol::AircraftSlotList>& getSelCampaign() const { return selCampaign_; }

private:
    protocol::SupplyLineRecord record_;
    std::optional<protocol::AircraftSlotList> selCampaign_;
};

}  // namespace morvask
