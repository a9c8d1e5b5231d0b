/*
 * Answers leaderboard requests by building the whole board anew: page has rowOf make a row for
 * every player in the store, sorts the rows by value and cuts out the part asked for. No ranking
 * is stored, so each reply follows the players' present state. When a world is created, inventPast
 * writes the stars and honour that these boards later read.
 */
#include <algorithm>

#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/rank/rank_messages.h"
#include "rules/campaign/campaign_progress.h"
#include "rules/honour/honour_tables.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

BoardRow rowOf(const Player& player, BoardKind kind) {
    const PlayerProfile& profile = player.profile();
    switch (kind) {
        case BoardKind::Fight: return {profile.id, profile.level, profile.name, player.fightPower()};
        case BoardKind::CheckPoint:
            return {profile.id, profile.level, profile.name, campaign::getTotalStar(player.record().battlesInfo)};
        // The second field holds the military rank here, where the other boards put the player's
        // level.
        case BoardKind::Achieve: return {profile.id, player.city().militaryRank, profile.name, player.city().honor};
    }
    throw Refusal{ReturnCode::UNKNOW_ERROR};
}

/// Every player is on every board; of two equals the older comes first.
BoardPage page(Context context, const SendRank& request) {
    require(request.startPos >= 1, ReturnCode::UNKNOW_ERROR);
    std::vector<BoardRow> board;
    for (const Id id : context.store().keys<PlayerState>()) {
        board.push_back(rowOf(Player{context.as(id)}, request.sendType));
    }
    std::ranges::stable_sort(board, std::greater{}, &BoardRow::rankValue);

    // startPos counts from 1. On a board of 30, startPos 31 gives first 30 and end 30: an empty
    // page with no more to come, where an uncapped start could point past the end.
    const auto first = std::min<std::ptrdiff_t>(request.startPos - 1, std::ssize(board));
    const auto end = std::min(first + kBoardPageSize, std::ssize(board));
    // The rank is looked up in the whole sorted board, so players learn it even when their row is
    // on another page.
    return {.selfRank = std::ranges::find(board, PlayerId{context.playerId()}, &BoardRow::id) - board.begin() + 1,
            .rows = {board.begin() + first, board.begin() + end},
            .more = end < std::ssize(board)};
}

/// Gives a new world's computer players the stars and the honour that go with their levels.
void inventPast(Context world) {
    for (const Id id : world.store().keys<PlayerState>()) {
        const Player player{world.as(id)};
        const int level = player.level();
        const int battles = std::min(Battle_temp.size(), world.random().randomBetweenInt(2 * level, 3 * level));
        for (int sid = 1; sid <= battles; ++sid) {
            campaign::setBattleFinished(player.record().battlesInfo, sid, kMaxBattleStars);
        }

        CityRecord& city = player.city();
        // Level 10 gives 10 times a number from 10 to 20, so 100 to 200 honour. The loop keeps the
        // last rank that fits, so it relies on the table listing ranks upwards.
        city.honor = level * world.random().randomBetweenInt(level, 2 * level);
        for (const MilitaryRankRow& rank : MilitaryRank_temp) {
            // The ranks with few places are left for humans to win.
            if (rank.humans == 0 && city.honor >= rank.needHonors) city.militaryRank = rank.id;
        }
    }
}

}  // namespace

void registerRank(Router& router) {
    router.onCreateWorld.push_back(inventPast);
    router.on(page);
}

}  // namespace morvask::devserver
