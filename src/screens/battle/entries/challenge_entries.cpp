/*
 * Asks the server to fight a battle and turns its reply into something to watch. Each getFightData
 * sends a command built from the route's data, and its reply handler writes the outcome into the
 * shared managers around the call to play. The chapter entry also overrides later steps, to store
 * the stars and to let the guide speak.
 */
#include "screens/battle/entries/challenge_entries.h"

#include "game/arena/arena_requests.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/campaign/campaign_requests.h"
#include "game/player/player_instance.h"
#include "game/states/daily_states.h"
#include "game/strengthening/strengthening_requests.h"
#include "game/strengthening/transport_line_manager.h"
#include "game/supply/supply_line_manager.h"
#include "game/supply/supply_requests.h"
#include "screens/common/guide/battle_guide.h"

namespace morvask {

void EnterChapterFightCommand::getFightData() {
    const auto onReply = [this](const protocol::StarFightReply& reply) {
        BattlesInfoMgr& progress = BattlesInfoMgr::get();
        progress.setSelBattle(fight_.chapterSid);
        // Copied before updateData can store a new result, so the selected battle keeps the star
        // count it had before this fight.
        progress.setSelBattleStar(progress.getStar(fight_.chapterSid));
        progress.setTeam(fight_.aircraftList);
        if (reply.isWinner) PlayerInstance::get().addPlayerEnergy(-1);
        play(FightData::from(reply));
        guide::report(guide::EVT_GET_CHAPTER_FIGHT_DATA_COMPLETE);
    };
    request(GetChapterFightDataCommand{{fight_.chapterSid, fight_.aircraftList}}, {this, onReply});
}

void EnterChapterFightCommand::giveUp() {
    // The qualified call goes past this class's own openChoice, which would first hand the guide
    // the event of a completed fight.
    AbstractEnterFightPlayCommand::openChoice(std::nullopt);
    guide::report(guide::EVT_GET_CHAPTER_FIGHT_DATA_FAIL);
}

void EnterChapterFightCommand::updateData(const EndData& endData) {
    if (endData.isWinner) BattlesInfoMgr::get().setBattleFinished(fight_.chapterSid, endData.starNum);
}

void EnterChapterFightCommand::openChoice(Choice choice) {
    // The choice is captured by value because the guide may run the callback after this call has
    // returned.
    guide::handOver(guide::EVT_CHAPTER_FIGHT_COMPLETE,
                    {this, [this, choice] { AbstractEnterFightPlayCommand::openChoice(choice); }});
}

void EnterSupplyLineFightCommand::getFightData() {
    const auto onReply = [this](const protocol::StarFightReply& reply) {
        if (reply.isWinner) SupplyLineManager::get().settleWin(fight_.sid);
        SupplyLineManager::get().setSelCampaign(fight_.aircraftList);
        play(FightData::from(reply));
    };
    request(ChallengeSupplyLineCommand{{fight_.sid, fight_.aircraftList}}, {this, onReply});
}

void EnterTransportLineFightCommand::getFightData() {
    const auto onReply = [this](const protocol::TransportFightReply& reply) {
        TransportLineManager& lines = TransportLineManager::get();
        if (reply.isWinner) {
            PlayerInstance::get().addPlayerEnergy(-1);
            // The count is raised locally by a win alone: 2 becomes 3, while a loss leaves both it
            // and the energy as they were.
            lines.setHasChallengeCount(fight_.id, lines.getHasChallengeCount(fight_.id) + 1);
        }
        lines.setSelCampaign(fight_.aircraftList);
        play(FightData::from(reply));
    };
    request(ChallengeTransCommand{{fight_.id, fight_.aircraftList}}, {this, onReply});
}

void EnterArenaChallengeFightCommand::getFightData() {
    const auto onReply = [this](const protocol::ArenaFightReply& reply) {
        FightData fightData = FightData::from(reply);
        DailyStates::get().addArenaFightNum(1);
        // Won or lost, the fight has been counted above; a win also fetches the arena info again.
        // The result is read here because play, below, takes fightData by move.
        if (fightData.endData->isWinner) exec(GetArenaInfoCommand{});
        ArenaInfoMgr::get().getFightRecordListFromServer();
        play(std::move(fightData));
    };
    request(ChallengeCommand{{desPlayerId_}}, {this, onReply});
}

}  // namespace morvask
