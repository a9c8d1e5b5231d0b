/*
 * Finishes a login after UserInfo::decode and then keeps the player's energy up to date. init
 * brings up the remaining models, marks the login complete and only then announces it. Afterwards
 * a timer calls recoverEnergy, which works from the stored points and recovery time. The energy
 * notification and the countdown are derived from the same two values, so these must change
 * together.
 */
#include "game/player/user_info_mgr.h"

#include "base/event_types.h"
#include "base/log.h"
#include "game/announce/announce_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/chat/chat_manager.h"
#include "game/chat/chat_requests.h"
#include "game/city/city_info_mgr.h"
#include "game/city/resource_manager.h"
#include "game/connection/net_manager.h"
#include "game/guide_link.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/player_instance.h"
#include "game/player/player_texts.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "game/store/store_entry.h"
#include "game/world/world_map_mgr.h"
#include "protocol/player/player_record.h"
#include "rules/player/progression.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "services/local_noti.h"

namespace morvask {
namespace {

constexpr std::string_view LOCAL_NOTI_ID_PVE_POINT = "local_noti_id_pve_point";

// Points return one per interval, counted from pveRecoverSec. With an interval of 360 seconds,
// three points are due 1080 seconds after it; 400 seconds in, 680 remain.
double secondsUntilRecovered(int points) {
    const Seconds time = UserInfo::get().pveRecoverSec + Seconds{points} * GameCfg::PVE_POINT_RECOVER_INTERVAL_SEC;
    return TimeUtils::secondsUntil(time);
}

}  // namespace

void UserInfoMgr::init(const protocol::PlayerRecord& record) {
    PropsInfoMgr::get().init(record.propsInfo);
    BattlesInfoMgr::get().init(record.battlesInfo);
    WorldMapMgr::get().init();
    CityInfoMgr::get().init(record.city);
    // The guide may be absent, and is then skipped.
    if (GuideLink* guide = GuideLink::find()) guide->init(record.profile.guideIndex);
    ArenaInfoMgr::get().init();
    localNotiCheck_pvePoint();
    audioStateSet();
    const int serverId = NetManager::get().getConnectData().serverId;
    StoreEntry::get().init(serverId);
    AnnounceManager::get().init(serverId);
    exec(GetAllWorldChatCommand{});
    exec(GetMailListCommand{});

    // Set once the models above are ready and before the next call, which would otherwise return
    // without a result. Passing true makes it run even under a hold and report no gain.
    UserInfo::get().isComplete = true;
    PlayerInstance::get().setPlayerFightLogic(true);
    PlayerInstance::get().setPlayerLvlDiff(false);
    // Raised last but for the refresh, so listeners rebuild from complete data and a computed
    // fight power.
    dispatchEvent(EVT_TYPE_RESET);
    ResourceManager::get().refresh();
}

void UserInfoMgr::startUpdateCheck() {
    guarded("startMgrErr", [] {
        CityInfoMgr::get().startUpdateCheck();
        ArenaInfoMgr::get().tryStartUpdateCheck();
    });
    // A repeated start leaves the running timer alone, so energy is not recovered by two timers.
    if (!energyTimer_.isRunning()) energyTimer_.interval({this, &UserInfoMgr::recoverEnergy}, 1);
}

void UserInfoMgr::stopUpdateCheck() {
    CityInfoMgr::get().stopUpdateCheck();
    energyTimer_.stop();
}

void UserInfoMgr::clearChatAndMailData() {
    MailManager::get().clearAllMailData();
    ChatManager::get().clearAllChatData();
}

double UserInfoMgr::pveRecoverRemaing() const {
    // At the limit or above it nothing recovers, so the answer is 0. Below it, a point already due
    // but not yet credited also gives 0 rather than a negative time.
    return UserInfo::get().pvePoint < GameCfg::PVE_POINT_LIMIT ? std::max(0.0, secondsUntilRecovered(1)) : 0;
}

void UserInfoMgr::localNotiCheck_pvePoint() const {
    // The player's id is part of the key, which keeps the notifications of several players on one
    // device apart. Pushing and cancelling must use the same key.
    const std::string id = fmt::format("{}{}", UserInfo::get().id, LOCAL_NOTI_ID_PVE_POINT);
    // Planned for the moment the last missing point returns: with a limit of 50 and 45 held, five
    // intervals after pveRecoverSec. Full energy withdraws the plan.
    if (const int missing = GameCfg::PVE_POINT_LIMIT - UserInfo::get().pvePoint; missing > 0) {
        LocalNoti::get().push(Language::get(texts::player::kCommanderEnergyFullSquadrons),
                              secondsUntilRecovered(missing), NotiCategory::PVE_POINT_TIP, id);
    } else {
        LocalNoti::get().cancel(id);
    }
}

void UserInfoMgr::audioStateSet() {
    const SetCommonState& switches = SetStates::get().setCommonState;
    // Starts from the stored status, or a default if there is none, so that fields other than the
    // two switches are kept.
    AudioStatus status = DataStorage::getAudioStatus().value_or(AudioStatus{});
    // The switches record what is closed, hence the negation.
    status.isMusicEnabled = !switches.getClosedValue(SetCommonState::CLOSE_BACKGROUND_MUSIC);
    status.isEffectEnabled = !switches.getClosedValue(SetCommonState::CLOSE_MUSIC_EFFECT);
    DataStorage::putAudioStatus(status);
    CommonBroadcast::get().dispatchEvent(EVT_TYPE_AUDIO_STATE);
}

void UserInfoMgr::setPlayerName(const std::string& name) {
    // Stores the new name and compares the old one in a single step; an unchanged name raises no
    // event.
    if (std::exchange(UserInfo::get().name, name) != name)
        PlayerInstance::get().dispatchEvent(PlayerInstance::noticeMessage::name);
}

void UserInfoMgr::setPhotoId(int photoId) {
    if (UserInfo::get().photoId != photoId) PlayerInstance::get().setPlayerHeadId(photoId);
}

void UserInfoMgr::recoverEnergy() {
    UserInfo& user = UserInfo::get();
    // The qualifier is needed because this method hides the free function of the same name.
    const EnergyState energy = morvask::recoverEnergy({user.pvePoint, user.pveRecoverSec}, TimeUtils::getSyncSeconds());
    // The time goes first: the notification that a change of energy plans counts from it.
    if (std::exchange(user.pveRecoverSec, energy.recoverSec) != energy.recoverSec) {
        PlayerInstance::get().addPlayerEnergy(energy.points - user.pvePoint);
    }
    // Sent on each tick, even when no point came back, so a displayed countdown can move on.
    dispatchEvent(EVT_TYPE_UPDATE_PVE_POINT);
}

}  // namespace morvask
