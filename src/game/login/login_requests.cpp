/*
 * Turns a login record into a running game state, and keeps NetManager's credentials in step with
 * account changes. The clock is set first, then the version is checked, and only then are the
 * models filled.
 */
#include "game/login/login_requests.h"

#include "base/calendar.h"
#include "base/log.h"
#include "game/connection/net_manager.h"
#include "game/connection/return_to_login.h"
#include "game/player/user_info_mgr.h"
#include "platform/deployment.h"
#include "protocol/player/player_record.h"
#include "services/game_utils.h"

namespace morvask {
namespace {

void synchroniseClock(const protocol::LoginRecord& record) {
    const int serverOffset =
        getServerTimeZoneOffset(record.serverZone * kSecondsPerHour, record.serverTime, record.serverHour);
    const int localOffset = getLocalTimeZoneOffset();
    // With a server offset of 28800 s and a device offset of 3600 s the difference is 25200 s. For
    // a configured zone of 480 minutes, the wall shift below is then 28800 - 25200 = 3600 s.
    GameUtils::setTimeZoneOffset(serverOffset - localOffset);
    const Seconds now = GameUtils::modifyTimeZone(record.serverTime);
    TimeUtils::setSyncMillis(now * 1000);
    // The server's date comes from its own clock and zone, not from the device's calendar, whose offset may change
    // (daylight saving, travel) after this login measured it.
    TimeUtils::setServerWallShift(Deployment::settings().serverTimeZoneMinutes * kSecondsPerMinute -
                                  (serverOffset - localOffset));
    logInfo("server zone {}, hour {}, time {} ({}); offsets: server {} s, device {} s; newest client \"{}\"",
            record.serverZone, record.serverHour, record.serverTime, formatTime("%Y-%m-%d %H:%M:%S", now), serverOffset,
            localOffset, record.newestClientVersion);
}

}  // namespace

bool LoginDataDecoder::decode(const protocol::LoginRecord& record) {
    synchroniseClock(record);
    // No model has been touched yet, so a refused login leaves the player's records as they were;
    // only the clock has changed.
    if (ReloginUpdateCheck::isHasUpdate(record.newestClientVersion)) {
        ReturnToLogin::get().beginNextFrame();
        return false;
    }

    // A copy, because reading moves the position and the record is const.
    ByteArray bytes = record.player;
    bytes.setPosition(0);
    const auto player = protocol::decode<protocol::PlayerRecord>(bytes);
    // The raw records go in before UserInfoMgr starts on the same player, and its update check
    // begins only when both are filled.
    UserInfo::get().decode(player);
    UserInfoMgr::get().init(player);
    UserInfoMgr::get().startUpdateCheck();
    return true;
}

void BindingAccountCommand::apply(const Reply& reply) const {
    // A reply can arrive and still carry a refusal in its state; the old credentials then stay in
    // use.
    if (reply.state != ReturnCode::SUCCESS) return;
    NetManager& net = NetManager::get();
    // The binding changes uid and password, while the server stays the one already connected to.
    net.init({.uid = request.uid, .pwd = request.pwd, .serverId = net.getConnectData().serverId});
}

void ChangePasswordCommand::apply(const Reply&) const {
    // Works on a copy of the whole login data, so everything but the password is carried over.
    LoginData account = NetManager::get().getConnectData();
    account.pwd = request.newPwd;
    NetManager::get().init(std::move(account));
}

}  // namespace morvask
