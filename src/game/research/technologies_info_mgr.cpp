/*
 * Keeps the research levels and the running orders, both by research sid. An order enters through
 * addQueueItem, is checked by update, and ends in studyCompleteItem, which raises the level, or in
 * cancelStudyItem, which leaves it alone.
 */
#include "game/research/technologies_info_mgr.h"

#include "game/city/resource_manager.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "game/research/research_requests.h"
#include "game/research/research_texts.h"
#include "services/language.h"

namespace morvask {

void TechnologiesInfoMgr::init(const protocol::TechnologiesInfo& info) {
    infos_ = info.infos;
    replaceItems(info.queue);
    dispatchEvent(EVT_TYPE_RESET);
    startUpdateCheck();
}

void TechnologiesInfoMgr::addQueueItem(const protocol::ResearchOrder& order) {
    // Gives a research never studied a level of 0, as completion raises only an entry that exists.
    // A level already there is kept.
    infos_.levels.try_emplace(order.technologySid, 0);
    const TechnologyQueueItem item = store(order.technologySid, order);
    dispatchEvent(EVT_TYPE_START_STUDY, item);
    dispatchEvent(EVT_TYPE_START_STUDY.of(item.technologySid), item);
}

void TechnologiesInfoMgr::cancelStudyItem(int sid) {
    erase(sid);
    dispatchEvent(EVT_TYPE_CANCEL_STUDY, sid);
    dispatchEvent(EVT_TYPE_CANCEL_STUDY.of(sid), sid);
}

void TechnologiesInfoMgr::levelBackTo(int sid, int level) {
    const auto found = infos_.levels.find(sid);
    // A cancel sent at level 4 whose order then finished here finds 5 and goes back to 4. If the
    // level is still 4 there is nothing to undo and no event.
    if (found == infos_.levels.end() || found->second <= level) return;
    ResourceManager::beforeServerChange();
    found->second = level;
    dispatchEvent(EVT_TYPE_CANCEL_STUDY, sid);
    dispatchEvent(EVT_TYPE_CANCEL_STUDY.of(sid), sid);
    PlayerInstance::get().setPlayerFightLogic();
}

void TechnologiesInfoMgr::studyCompleteItem(int sid) {
    // The timer and the speed-up reply can both finish an order; the second finds none, so the
    // level rises once.
    if (!getItem(sid)) return;
    // Must run before the level changes, so growth already due is counted with the old research
    // bonus.
    ResourceManager::beforeServerChange();
    erase(sid);
    if (const auto level = infos_.levels.find(sid); level != infos_.levels.end()) {
        ++level->second;
        Feedback::get().toast(Language::get(texts::research::kReachedLv,
                                            Language::get(Science_research_temp.at(sid).name), level->second));
        exec(SendScienceQueueCommand{});
    }
    dispatchEvent(EVT_TYPE_STUDY_COMPLETE, sid);
    dispatchEvent(EVT_TYPE_STUDY_COMPLETE.of(sid), sid);
    PlayerInstance::get().setPlayerFightLogic();
}

void TechnologiesInfoMgr::update(const TechnologyQueueItem& item) {
    if (item.remainingSec() <= 0) studyCompleteItem(item.technologySid);
    dispatchEvent(EVT_TYPE_UPDATE_REMAINING_TIME, item);
    dispatchEvent(EVT_TYPE_UPDATE_REMAINING_TIME.of(item.technologySid), item);
}

}  // namespace morvask
