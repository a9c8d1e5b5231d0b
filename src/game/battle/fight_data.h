#pragma once

#include <optional>

#include "protocol/battle/fight_replies.h"

namespace morvask {

/// Where a battle that is played on screen comes from.
enum class FightType {
    FIGHT_TYPE_CHAPTER = 1,
    FIGHT_TYPE_MAIL_REPLAY,  ///< A battle report or an arena record.
    FIGHT_TRANSPORT_LINE,
    FIGHT_TYPE_FIRST,  ///< The scripted battle of the beginners' guide.
    FIGHT_TYPE_ARENA,
    FIGHT_TYPE_REPLAY,  ///< The battle just shown, once more.
    FIGHT_TYPE_SUPPLY_LINE,
};

/// The battle record with what its entry controller adds.
struct BattleRecord : protocol::FightInitData {
    FightType fightType = FightType::FIGHT_TYPE_CHAPTER;
    std::optional<FightType> originalFightType;  ///< Of the battle that a replay repeats.
};

/// How a battle ended for the player.
struct EndData {
    struct Camps {
        protocol::BattleCamp camp1;
        protocol::BattleCamp camp2;
    };

    bool isWinner = false;
    int starNum = 0;                ///< Only campaign and supply-line wins bring stars.
    protocol::AwardData awardData;  ///< Not yet granted: the result panel does that.
    Camps camps;                    ///< As the battle began; added by the simulation.
};

/// What the simulation needs to play a battle.
struct FightData {
    BattleRecord fightInitData;
    std::optional<EndData> endData;  ///< Only a battle fought just now comes with one.

    /// From the reply of any request that yields a battle.
    static FightData from(const protocol::FightInitData& record);
    static FightData from(const protocol::StarFightReply& reply);
    static FightData from(const protocol::TransportFightReply& reply);
    static FightData from(const protocol::ArenaFightReply& reply);
};

}  // namespace morvask
