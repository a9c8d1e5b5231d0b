#pragma once

#include <cstdint>
#include <map>

#include "protocol/wire_map.h"

namespace morvask::protocol {

/// Campaign progress, in the player record after the inventory. rules/campaign/campaign_progress.h reads it.
struct BattlesInfo {
    std::map<int, std::uint32_t> battleInfos;  ///< Battle s is finished when bit s % 32 of word s / 32 is set.
    std::map<int, int> startInfos;             ///< Stars by battle sid; a finished battle without an entry has 3.
    std::map<int, int> campaignAwardStatus;    ///< By chapter sid: bit k is set once star box k is claimed.

    void fields(Wire& wire) {
        wireMap(wire, Count::u16, battleInfos, [&](int& word, std::uint32_t& bits) {
            wire.s32(word);
            wire.u32(bits);
        });
        wireMap(wire, Count::u16, startInfos, [&](int& battleSid, int& stars) {
            wire.u16(battleSid);
            wire.u8(stars);
        });
        wireMap(wire, Count::u8, campaignAwardStatus, [&](int& chapterSid, int& bits) {
            wire.u8(chapterSid);
            wire.u8(bits);
        });
    }
};

/// The chapter buffs, in the city record after the buff queue and in their own push.
struct ChapterBuffsInfo {
    /// Levels by buff id: 1 to 5 the output of those resources, 6 hit points, 7 attack.
    std::map<int, int> infos;

    int levelOf(int buffId) const { return infos.contains(buffId) ? infos.at(buffId) : 0; }

    void fields(Wire& wire) {
        wireMap(wire, Count::u8, infos, [&](int& buffId, int& level) {
            wire.u8(buffId);
            wire.u8(level);
        });
    }
};

}  // namespace morvask::protocol
