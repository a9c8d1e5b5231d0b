#pragma once

#include <optional>

namespace morvask {

/// The channel that each feature's requests travel on.
enum class ChannelIds {
    SKIP_FIGHT = -1,  ///< In-process: never reaches the socket.
    LOGIN = 1001,
    BEART_BEAT = 1002,
    LOGIN_360 = 1010,
    LOGIN_TAVRIX = 1012,
    UPGRADE = 1100,
    RECRUIT = 1101,
    SKILL = 1102,
    CITY = 1103,
    PROP = 1104,
    TECHNOLOY = 1105,
    CHANGENAME = 1106,
    GUIDE = CHANGENAME,  ///< Told apart by operation code.
    WORLDMAP = 1107,
    FIGHT = 1108,
    MAIL = 1109,
    CHAT = 1110,
    SOCIAL_CONTACT = 1111,
    TASK = 1112,
    ALLIANCE = 1113,
    RANK = 1114,
    SYSTEMSET = 1115,
    AIRCRAFTSTRENGTH = 1116,
    NORMAL_ACTIVITY = 1117,
    PAY_PORT = 1118,
    SPECIAL_ACTIVITY = 1119,
    ACCESSORY = 1120,
    ARENA = 1121,
    EXCHANGE = 1122,
    ANNOUNCE = 1123,
    PAY_PORT_TAVRIX = 1124,
    SENNIOR_DLEVEL = 1125,
    LOGIN_1 = 1126,
    PAY_PORT_1 = 1127,
    LOGIN_UC = 1128,
    PAY_PORT_UC = 1129,
    LOGIN_HUA_WEI = 1130,
    PAY_PORT_HUA_WEI = 1131,
    LOGIN_VIVO = 1132,
    PAY_PORT_VIVO = 1133,
};

namespace protocol {

/// Where a request goes. Every request record has one, and a `Reply`:
///
///     struct CancelResearch {
///         static constexpr Operation kOperation{ChannelIds::TECHNOLOY, 3};
///         using Reply = Empty;
///         std::int64_t queueId = 0;
///         void fields(Wire& wire) { wire.u32(queueId); }
///     };
///
/// Neither lists the operation code or the state byte; `Reply` is what follows a state of SUCCESS.
struct Operation {
    ChannelIds channel;
    /// The body's first byte. A channel's only request may go without.
    std::optional<int> type;
    /// False for the few replies that do not start with a state byte.
    bool hasState = true;
};

}  // namespace protocol
}  // namespace morvask
