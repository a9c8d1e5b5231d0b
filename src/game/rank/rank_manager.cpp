/*
 * Collects leaderboard pages as they arrive: each reply goes to the box of the board its request
 * named, and that board's refresh event follows once the rows are in.
 */
#include "game/rank/rank_manager.h"

namespace morvask {

void RankBox::decode(const protocol::BoardPage& page, int sentStartPos) {
    selfRank = page.selfRank;
    int place = sentStartPos;
    for (const protocol::BoardRow& row : page.rows) infosQueue.push_back({row, place++});
    // Moves on by a whole page even if fewer rows came. After the page from 241 the next start is
    // 261, which the request cannot carry, so `more` turns false whatever the server holds.
    startPos = sentStartPos + protocol::kBoardPageSize;
    more = page.more && startPos <= protocol::SendRank::kLastStartPos;
}

RankBox& RankManager::boxOf(BoardKind kind) {
    if (kind == BoardKind::Fight) return rankFight;
    return kind == BoardKind::CheckPoint ? rankCheckPoint : rankAchieve;
}

Event<> RankManager::refreshEventOf(BoardKind kind) {
    if (kind == BoardKind::Fight) return EVT_TYPE_FIGHT_REFRESH;
    return kind == BoardKind::CheckPoint ? EVT_TYPE_CHECKPOINT_REFRESH : EVT_TYPE_ACHIEVE_REFRESH;
}

void SendRankCommand::apply(const Reply& page) const {
    RankManager& boards = RankManager::get();
    boards.boxOf(request.sendType).decode(page, request.startPos);
    boards.dispatchEvent(RankManager::refreshEventOf(request.sendType));
}

}  // namespace morvask
