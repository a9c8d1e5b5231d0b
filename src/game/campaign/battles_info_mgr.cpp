/*
 * Replaces campaign progress or chapter buffs whole with what the server sent, storing them before
 * the event so that listeners read the new state.
 */
#include "game/campaign/battles_info_mgr.h"

#include "game/player/player_instance.h"

namespace morvask {

void BattlesInfoMgr::init(const protocol::BattlesInfo& info) {
    info_ = info;
    dispatchEvent(EVT_TYPE_RESET);
}

void BattlesInfoMgr::initChapterBuffsInfo(const protocol::ChapterBuffsInfo& buffs) {
    chapterBuffsInfo_ = buffs;
    dispatchEvent(EVT_TYPE_CHANGE_CHAPTER_BUFF);
    PlayerInstance::get().setPlayerFightLogic();
}

}  // namespace morvask
