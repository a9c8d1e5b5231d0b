/*
 * Campaign requests on the FIGHT channel, to fight a battle with a squad or to claim a star box,
 * and the push of chapter buffs. Both requests have a chapterSid, but one numbers battles and the
 * other chapters, so the values must not be exchanged.
 */
#pragma once

#include "protocol/battle/fight_replies.h"
#include "protocol/campaign/campaign_records.h"
#include "protocol/message.h"

namespace morvask::protocol {

struct GetChapterFightData {
    static constexpr Operation kOperation{ChannelIds::FIGHT, 1};
    using Reply = StarFightReply;
    int chapterSid = 0;  ///< The battle, 1 to 208.
    AircraftSlotList aircraftList;

    void fields(Wire& wire) {
        wire.s16(chapterSid);
        wire.record(aircraftList);
    }
};

struct GetChapterAward {
    static constexpr Operation kOperation{ChannelIds::FIGHT, 2};
    using Reply = AwardData;
    int chapterSid = 0;  ///< The chapter, 1 to 13.
    int index = 0;       ///< The star box, 0 to 2.

    void fields(Wire& wire) {
        wire.s16(chapterSid);
        wire.u8(index);
    }
};

// Inherits its fields, so the push and the buffs inside the city record share one layout.
struct ChapterBuffPush : ChapterBuffsInfo {
    static constexpr PushKind kKind = PushKind::CHAPTER_BUFF;
};

}  // namespace morvask::protocol
