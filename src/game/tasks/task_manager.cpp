/*
 * Keeps the main tasks in step with the server and with the player's state. A login fills the
 * claimed record `taskInfos_` and the granted tasks in `onTaskInfos_`. Each entry of the main
 * scene then schedules a flush, which either asks for newly opened tasks or marks the held ones
 * that are met. Between flushes, game events recheck the tasks of one kind of condition. A
 * successful claim moves a task from the held map to the claimed record and flushes again, because
 * that record decides what is open.
 */
#include "game/tasks/task_manager.h"

#include "base/event_types.h"
#include "base/scheduler.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/award/award_data_decoder.h"
#include "game/battle/fight_data.h"
#include "game/battle/fight_events.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/feedback.h"
#include "game/guide_link.h"
#include "game/player/player_instance.h"
#include "game/tasks/task_requests.h"
#include "game/tasks/tasks_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

using enum TaskCondition::Kind;

// Answers the questions of the condition rules from the client's own managers. It keeps no state,
// so a temporary is enough for each check and always judges by the present values.
class MirroredAchievements final : public tasks::Achievements {
    bool isBattleFinished(int battleSid) const override { return BattlesInfoMgr::get().isBattleFinished(battleSid); }
    int maxAttackedNpcLevel() const override { return PlayerInstance::get().getMaxAttackNPCLvl(); }
    const BuildingInfos& buildings() const override { return BuildingsInfoMgr::get().getBuildingInfos(); }
    std::int64_t idleAircraft(int sid) const override { return PlayerInstance::get().getAircraftNumBySid(sid); }
    double output(ResourceId resource) const override { return PlayerInstance::get().getAllTrueOutput(resource); }
};

// The sid must have a table row. Callers take theirs from `onTaskInfos_`, which `hold` fills only
// with sids that the table knows.
bool isMet(int sid) {
    return MirroredAchievements{}.meets(TaskData.at(sid).initCondition);
}

}  // namespace

TaskManager::TaskManager() {
    listen(CommonBroadcast::get(), MAINSCENE_ENTER, &TaskManager::init);
}

void TaskManager::decode(const protocol::MainTasks& main, const protocol::DailyTasks& daily) {
    taskInfos_ = main.finished;
    // `hold` only adds or overwrites, so without this a task held before the login would stay in
    // the map.
    onTaskInfos_.clear();
    hold(main.held);
    dailyTask.decode(daily);
    dispatchEvent(EVT_TYPE_RESET);
}

void TaskManager::flushData() {
    // Only one branch runs. When there is something to ask for, the check waits for the reply in
    // `getTask`, so that it covers the new tasks too.
    if (std::vector<int> unlocked = checkNewTask(); unlocked.empty()) {
        checkOwnTask();
    } else {
        getTask(std::move(unlocked));
    }
}

void TaskManager::finishTask(int sid) {
    const auto failed = [this] {
        Feedback::get().toast(Language::get(texts::tasks::kTasksRewardCouldntClaimed));
        flushData();
    };
    const auto answered = [this, sid, failed](ReturnCode state, const AwardData& award) {
        // The records are updated before the guide hears of the claim, so a guide step that looks
        // at the held tasks no longer finds this one.
        state == ReturnCode::SUCCESS ? claimed(sid, award) : failed();
        if (GuideLink::isRunning()) GuideLink::get().taskCompleted(state == ReturnCode::SUCCESS);
    };
    // A reply that cannot be read, or that comes after the claim was given up, never reaches `answered`, and a
    // connection that stays up never closes: the claim fails as a refused one does, or the guide would wait behind its
    // veil for good.
    const auto ended = [failed](Ending ending) {
        if (ending != Ending::NoReply && ending != Ending::Undecodable) return;
        failed();
        if (GuideLink::isRunning()) GuideLink::get().taskCompleted(false);
    };
    exec(FinishTaskCommand{{sid}}, {this, answered}, {this, ended});
}

std::vector<int> TaskManager::getFinishedTask() const {
    std::vector<int> sids;
    for (const auto& [sid, task] : onTaskInfos_) {
        if (task.finish) sids.push_back(sid);
    }
    return sids;
}

std::optional<TaskGroup> TaskManager::getTaskKind(int sid) {
    const TaskRow* row = TaskData.find(sid);
    if (!row) return std::nullopt;
    // The group follows from the kind of condition alone, not from the sid's range. A kind without
    // a case ends at the last return and has no group, like an unknown sid.
    switch (row->initCondition.kind) {
        case SECTION:
        case ATTACK_NPC: return TaskGroup::Role;
        case BUILDING: return TaskGroup::Base;
        case AIRCRAFT:
        case YEILD: return TaskGroup::Resource;
    }
    return std::nullopt;
}

bool TaskManager::hasTip() const {
    return !getFinishedTask().empty() || dailyTask.getTip(DailyList::Normal) || dailyTask.getTip(DailyList::Alliance);
}

void TaskManager::init() {
    // `exchange` sets the flag and returns its old value: false on the first entry, true on later
    // ones. Without it every entry would add another set of listeners, and one event would recheck
    // the same tasks several times.
    if (!std::exchange(isRegistered_, true)) registerPublicEvent();
    nextFrame({this, &TaskManager::flushData});
}

void TaskManager::registerPublicEvent() {
    // Shared by two listeners, because output is rechecked after a building's level changes and
    // after a buff ends. A level change thus rechecks both the BUILDING and the YEILD tasks.
    const auto recheckOutput = [this] { recheck(YEILD, noticeMessage::resourceTask); };
    PlayerInstance& player = PlayerInstance::get();
    listen(player, PlayerInstance::noticeMessage::buildingLvl,
           [this] { recheck(BUILDING, noticeMessage::buildingLvlTask); });
    listen(player, PlayerInstance::noticeMessage::buildingLvl, recheckOutput);
    listen(BuffQueueInfoMgr::get(), BuffQueueInfoMgr::EVT_TYPE_BUFF_FINISH, recheckOutput);
    listen(player, PlayerInstance::noticeMessage::maxAttackNPC,
           [this] { recheck(ATTACK_NPC, noticeMessage::maxAttackNPCTask); });
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH,
           [this] { recheck(AIRCRAFT, noticeMessage::aircraftNumTask); });
    listen(CommonBroadcast::get(), EVENT_FIGHT_COMPLETE, [this](FightType type) {
        if (type == FightType::FIGHT_TYPE_CHAPTER) recheck(SECTION, noticeMessage::pointTask);
    });
}

std::vector<int> TaskManager::checkNewTask() const {
    std::vector<int> sids;
    for (const TaskRow& row : TaskData) {
        // `isOpen` sees only the claimed record, so a task that is granted but unclaimed has to be
        // excluded here. Otherwise each flush would ask for it again and `flushData` would not get
        // to its own check.
        if (tasks::isOpen(taskInfos_, row) && !isTaskHave(row.sid)) sids.push_back(row.sid);
    }
    return sids;
}

void TaskManager::getTask(std::vector<int> sids) {
    // The rest is asked for by the next flush.
    if (sids.size() > protocol::TaskSids::kMost) sids.resize(protocol::TaskSids::kMost);
    // The return code is not consulted: the granted list alone decides what is added. If it is
    // empty, the tasks already held are still checked.
    const auto answered = [this](ReturnCode, const protocol::TaskSids& granted) {
        hold(granted.sids);
        checkOwnTask();
    };
    exec(GetTaskCommand{{{std::move(sids)}}}, {this, answered});
}

void TaskManager::hold(const std::vector<int>& sids) {
    for (const int sid : sids) {
        // The assignment replaces an entry that exists, so its `finish` falls back to false until
        // the next check.
        if (TaskData.find(sid)) onTaskInfos_[sid] = {.kind = getTaskKind(sid)};
    }
}

/// Never clears a flag.
void TaskManager::checkOwnTask() {
    std::vector<int> met;
    for (auto& [sid, task] : onTaskInfos_) {
        // `met` lists what holds at this moment. A task flagged earlier whose condition fails now
        // keeps its flag but is missing from the list.
        if (!isMet(sid)) continue;
        task.finish = true;
        met.push_back(sid);
    }
    dispatchEvent(noticeMessage::finishMainTask, met);
}

void TaskManager::recheck(TaskCondition::Kind kind, const Event<>& event) {
    for (auto& [sid, task] : onTaskInfos_) {
        // Unlike `checkOwnTask`, this writes the result both ways: a flagged task loses its mark
        // when its condition no longer holds. The event goes out even if no task of the kind is
        // held.
        if (TaskData.at(sid).initCondition.kind == kind) task.finish = isMet(sid);
    }
    dispatchEvent(event);
}

void TaskManager::claimed(int sid, const AwardData& award) {
    // Both records must change before the flush. Erased but not marked as claimed, the task could
    // look open and be requested again.
    tasks::setFinished(taskInfos_, sid);
    onTaskInfos_.erase(sid);
    // Reset before the flush, so that the next task of this range is not judged by the level
    // reached for the one just claimed.
    if (taskRange::MAXNPC.contains(sid)) PlayerInstance::get().setMaxAttackNPCLvl(0);
    flushData();
    Feedback::get().showTaskAward(award, {this, &TaskManager::awardShown});
    AwardDataDecoder::addAWard(award);
}

void TaskManager::awardShown() {
    // A running guide takes precedence: it is told that the award was shown, and the level-up
    // screen is not opened here.
    if (GuideLink::isRunning()) {
        GuideLink::get().taskAwardShown();
    } else if (PlayerInstance::get().getPlayerLvlDiff()) {
        Feedback::get().showLevelUp();
    }
}

}  // namespace morvask
