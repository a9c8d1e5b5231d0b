#pragma once

#include <vector>

#include "protocol/campaign/campaign_records.h"
#include "rules/campaign/campaign_tables.h"

namespace morvask::campaign {

bool isBattleFinished(const protocol::BattlesInfo& progress, int battleSid);
/// Records a win with 1 to 3 stars. A worse result never lowers the stars.
void setBattleFinished(protocol::BattlesInfo& progress, int battleSid, int stars);

/// 0 for a battle that is not finished.
int getStar(const protocol::BattlesInfo& progress, int battleSid);
int getStar(const protocol::BattlesInfo& progress, const std::vector<int>& battleSids);
int getTotalStar(const protocol::BattlesInfo& progress);

bool getStarAwardIsGet(const protocol::BattlesInfo& progress, int chapterSid, int index);
/// A star box that chapters lack throws `std::out_of_range`.
void setStarAwardIsGet(protocol::BattlesInfo& progress, int chapterSid, int index);

/// The percent that a chapter buff gives at its level in `buffs`.
int chapterBuffPercent(const protocol::ChapterBuffsInfo& buffs, int buffId);

}  // namespace morvask::campaign
