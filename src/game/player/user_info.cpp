/*
 * Fills the player's mirror from a login record and shares out the rest of the record among the
 * models. The profile is copied first, since later steps read it, then the city, then the
 * remaining slices. The work is only half of a login: isComplete stays false until
 * UserInfoMgr::init has run, and until then PlayerInstance works out no fight power.
 */
#include "game/player/user_info.h"

#include "game/accessory/accessory_system_manager.h"
#include "game/activities/activity_manager.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/alliance/alliance_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/formation/formation_manager.h"
#include "game/honour/honor_manager.h"
#include "game/social/social_manager.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "game/states/settings_requests.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/supply/supply_line_manager.h"
#include "game/tasks/task_manager.h"
#include "game/world/warn_queue_manager.h"
#include "protocol/player/player_record.h"
#include "services/game_utils.h"

namespace morvask {

void UserInfo::decode(const protocol::PlayerRecord& record) {
    // Cleared first because this also runs on a later login, when the models would for a while mix
    // old and new data.
    isComplete = false;
    // Goes ahead of the arena values handed over further down, the points in decodeCity and the
    // first name.
    ArenaInfoMgr::get().preInit();

    // Replaces the profile part only; the city and the other members keep their values until they
    // are set below.
    static_cast<protocol::PlayerProfile&>(*this) = record.profile;
    // The assignment above brought the server's times, so each is moved to the synchronised
    // clock's scale exactly once. A second pass could shift it again.
    pveRecoverSec = GameUtils::modifyTimeZone(pveRecoverSec);
    createTime = GameUtils::modifyTimeZone(createTime);
    announceCrc = record.announceCrc;
    decodeCity(record.city);

    AllianceManager::get().decode(record.alliance);
    TaskManager::get().decode(record.task, record.dailyTask);
    SocialManager::get().decode(record.friends, record.blackList);
    DailyStates::get().decode(record.dailyStates);
    // Uses the id copied with the profile above. The two calls after it work on the switches and
    // need the states decoded.
    SetStates::get().decode(record.states, id);
    resendUnsentSwitches();
    SetStates::get().setNoticeState.applyCategories();
    ActivityManager::get().init(record.dynamicActivities);
    ArenaInfoMgr::get().setFirstName(record.arenaFirstName);
    SupplyLineManager::get().decode(record.supplyLine);
    WarnQueueManager::get().warnBox.decode(record.warnings);
    FormationManager::get().formationBox.decode(record.formations);
}

void UserInfo::decodeCity(const protocol::CityRecord& record) {
    static_cast<Resources&>(city) = Resources::from(record.resources);
    city.resourceTime = GameUtils::modifyTimeZone(record.resources.resourceTime);
    city.worldPositionX = record.worldPositionX;
    city.worldPositionY = record.worldPositionY;
    city.npcMaxLvl = record.npcMaxLvl;
    // Holds only for the moment: the login's setPlayerFightLogic replaces it with the client's own
    // figure.
    city.fighting = record.fighting;
    city.achieve = record.achieve;
    city.militaryRank = record.militaryRank;
    city.seniorDLevel = record.seniorDLevel;
    city.honor = record.honor;
    city.revenge = record.revenge;
    city.showType = record.showType;
    // The whole box is replaced, so no skill level of an earlier login survives.
    city.skillBox = {record.skills};

    ArenaInfoMgr::get().addIntegral(record.arenaIntegral);
    BattlesInfoMgr::get().initChapterBuffsInfo(record.chapterBuffs);
    AircraftManager::get().aircraftBox.decode(record.aircraftBox);
    AircraftStrengManager::get().decode(record.strengthening);
    AccessorySystemManager::get().decode(record.accessories);
    // These records live in the box and in the city info above; their managers announce them.
    AircraftManager::get().dispatchEvent(AircraftManager::EVT_TYPE_RESET);
    HonorManager::get().dispatchEvent(HonorManager::EVT_TYPE_RESET);
}

}  // namespace morvask
