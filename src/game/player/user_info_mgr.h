#pragma once

#include "base/event.h"
#include "base/scheduler.h"
#include "game/player/user_info.h"

namespace morvask {

/// Turns a login's record into a running game, and regenerates energy between logins.
///
/// A login calls `UserInfo::decode`, then `init` with the same record, then `startUpdateCheck`.
class UserInfoMgr : public Manager<UserInfoMgr> {
public:
    /// Every model holds the new login's data.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// Once a second.
    static constexpr Event<> EVT_TYPE_UPDATE_PVE_POINT{"evt_type_update_pve_point"};

    void init(const protocol::PlayerRecord& record);

    /// The timers of the city and of the energy. While they are stopped nothing finishes and nothing grows.
    void startUpdateCheck();
    void stopUpdateCheck();
    /// For the return to login: a silent re-login keeps what has been read.
    void clearChatAndMailData();

    /// The seconds to the next energy point; 0 at or above the limit.
    double pveRecoverRemaing() const;
    /// Plans the notification for the moment the energy is full, or withdraws it.
    void localNotiCheck_pvePoint() const;
    void audioStateSet();

    bool getIsChangeName() const { return UserInfo::get().isChangeName; }
    void setIsChangeName(bool isChanged) { UserInfo::get().isChangeName = isChanged; }
    /// These raise PlayerInstance's event when the value differs.
    void setPlayerName(const std::string& name);
    void setPhotoId(int photoId);

private:
    void recoverEnergy();

    Timer energyTimer_;
};

}  // namespace morvask
