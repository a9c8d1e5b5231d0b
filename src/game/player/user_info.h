#pragma once

#include "base/singleton.h"
#include "game/city/city_info.h"
#include "protocol/player/player_profile.h"

namespace morvask::protocol {
struct CityRecord;
struct PlayerRecord;
}  // namespace morvask::protocol

namespace morvask {

/// The mirror of the player who is logged in. Its times are on the synchronised clock's scale. Read it freely; change
/// it through PlayerInstance, which tells the screens.
class UserInfo : public protocol::PlayerProfile, public Singleton<UserInfo> {
public:
    /// Takes a login's record, and hands on the slices of the models that raise no reset event. `UserInfoMgr::init`
    /// must follow.
    void decode(const protocol::PlayerRecord& record);

    CityInfo city;
    std::int64_t skillPoint = 0;
    /// The server's checksum of the present announcements.
    std::int32_t announceCrc = 0;
    /// False before the first login, and while a login has reached only some of the models.
    bool isComplete = false;

private:
    void decodeCity(const protocol::CityRecord& record);
};

}  // namespace morvask
