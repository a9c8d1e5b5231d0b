#pragma once

#include "devserver/battle/combat.h"

namespace morvask::devserver {

/// A computer-held stage and what a win brings.
struct StageRow {
    int sid;
    ComputerEnemy enemy;
    protocol::AwardData award;
    protocol::AwardData firstAward;  ///< On top, for the first win ever of a campaign battle.

    static StageRow fromJson(const Json& json);
};

struct TransportRunRow {
    int id;
    int limitLevel;
    int maxNum;  ///< Wins a day.
    ComputerEnemy enemy;
    protocol::AwardData award;

    static TransportRunRow fromJson(const Json& json);
};

inline const Table<StageRow> kCampaignBattles{"server/CampaignBattle", &StageRow::sid};
inline const Table<StageRow> kSupplyStages{"server/SupplyStage", &StageRow::sid};
inline const Table<TransportRunRow> kTransportRuns{"server/TransportRun", &TransportRunRow::id};

}  // namespace morvask::devserver
