/*
 * Keeps campaign progress in compact maps: finished battles and collected star boxes are bits in
 * integer words, and stars are stored only for battles won with fewer than the maximum. A finished
 * battle without a star entry therefore counts as a full three stars. Readers and writers must
 * both hold to that convention.
 */
#include "rules/campaign/campaign_progress.h"

#include <algorithm>
#include <stdexcept>

namespace morvask::campaign {
namespace {

// Battle 70 is bit 6 of word 2, since 70 / 32 = 2 and 70 % 32 = 6.
constexpr int kWordBits = 32;

template <class Bits>
bool hasBit(const std::map<int, Bits>& words, int key, int bit) {
    // A missing word means that none of its bits is set.
    const auto word = words.find(key);
    return word != words.end() && (word->second >> bit & 1) != 0;
}

}  // namespace

bool isBattleFinished(const protocol::BattlesInfo& progress, int battleSid) {
    return battleSid > 0 && hasBit(progress.battleInfos, battleSid / kWordBits, battleSid % kWordBits);
}

void setBattleFinished(protocol::BattlesInfo& progress, int battleSid, int stars) {
    if (battleSid <= 0) return;
    // Must run before the finished bit is set below: with the bit set and no star entry yet,
    // getStar would report three stars for a first win.
    const int best = std::max(stars, getStar(progress, battleSid));
    // Full marks are stored as no entry. A battle won with 2 stars and then 3 loses its entry, and
    // a later 1-star win still finds 3 as the best.
    if (best >= kMaxBattleStars) {
        progress.startInfos.erase(battleSid);
    } else {
        progress.startInfos[battleSid] = best;
    }
    progress.battleInfos[battleSid / kWordBits] |= 1U << battleSid % kWordBits;
}

int getStar(const protocol::BattlesInfo& progress, int battleSid) {
    if (!isBattleFinished(progress, battleSid)) return 0;
    const auto entry = progress.startInfos.find(battleSid);
    return entry == progress.startInfos.end() ? kMaxBattleStars : entry->second;
}

int getStar(const protocol::BattlesInfo& progress, const std::vector<int>& battleSids) {
    int stars = 0;
    for (const int sid : battleSids) stars += getStar(progress, sid);
    return stars;
}

int getTotalStar(const protocol::BattlesInfo& progress) {
    int stars = 0;
    for (const CampaignRow& chapter : Campaign_temp) stars += getStar(progress, chapter.battles);
    return stars;
}

bool getStarAwardIsGet(const protocol::BattlesInfo& progress, int chapterSid, int index) {
    return hasBit(progress.campaignAwardStatus, chapterSid, index);
}

void setStarAwardIsGet(protocol::BattlesInfo& progress, int chapterSid, int index) {
    // Checked before the map is touched, so a bad index leaves no empty word behind.
    if (index < 0 || index >= kStarBoxes) throw std::out_of_range{"no such star box"};
    progress.campaignAwardStatus[chapterSid] |= 1 << index;
}

int chapterBuffPercent(const protocol::ChapterBuffsInfo& buffs, int buffId) {
    const int level = buffs.levelOf(buffId);
    // Searches by buffId, whereas the table itself is keyed by sid.
    const auto row = std::ranges::find(ChapterBuff_temp.rows(), buffId, &ChapterBuffRow::buffId);
    // An unknown buff, level 0 or a level beyond the listed ones gives 0 percent. Level 1 reads
    // element 0.
    if (row == ChapterBuff_temp.end() || level < 1 || level > std::ssize(row->levelEff)) return 0;
    return row->levelEff[level - 1];
}

}  // namespace morvask::campaign
