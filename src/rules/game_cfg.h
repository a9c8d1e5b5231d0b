#pragma once

#include <array>

namespace morvask {

enum class AlliancePost { LEADER = 1, VICE_CHAIRMAN = 2, MEMBER = 3 };

/// The shortest and the longest text allowed.
struct LengthLimit {
    int min;
    int max;

    constexpr bool allows(int length) const { return length >= min && length <= max; }
};

}  // namespace morvask

/// The limits and prices that client and server agree on. Lengths are display counts (`StringUtils::getCount`) unless
/// said otherwise; prices are diamonds unless they name a resource.
namespace morvask::GameCfg {

/// The level cap of a research and of the reputation level.
inline constexpr int BUILDING_MAX_LEVEL = 60;
inline constexpr int MAX_SKILL_NUM = 12;
/// The fight-power coefficient by attack type; index 0 is type 1.
inline constexpr std::array AIRCRAFT_FIGHT_COEFFICIENT{25, 10, 15, 40};
/// The buff sid of the protection shield.
inline constexpr int ENERGY_COVER_ID = 13;

/// The most energy points, and the time in which one comes back.
inline constexpr int PVE_POINT_LIMIT = 20;
inline constexpr int PVE_POINT_RECOVER_INTERVAL_SEC = 1800;

inline constexpr LengthLimit PLAYER_NAME_LIMIT{4, 12};
/// Account names and passwords are measured in characters.
inline constexpr LengthLimit ACCOUNT_NAME_LEN_LIMIT{6, 40};
inline constexpr LengthLimit ACCOUNT_PWD_LEN_LIMIT{6, 20};
/// The longest gift code.
inline constexpr int EXCHANGE_LIMIT = 20;
inline constexpr int CHAT_INPUT_LIMIT = 250;
inline constexpr int MAIL_THEME_LIMIT = 32;
inline constexpr int MAIL_CONTENT_LIMIT = 800;

struct AllianceCreateNeed {
    int resourceId;
    int amount;
};
inline constexpr AllianceCreateNeed ALLIANCE_CREATE_NEED{.resourceId = 1, .amount = 100'000};
inline constexpr LengthLimit ALLIANCE_NAME_LIMIT{4, 12};
inline constexpr int ALLIANCE_DEC_CHAR_LIMIT = 400;
inline constexpr int ALLIANCE_NOTICE_CHAR_LIMIT = 400;
inline constexpr int ALLIANCE_DONATE_NOTI_LIMIT = 86;
/// The most applications a player may have open.
inline constexpr int ALLIANCE_MAX_APPLY_LIMIT = 5;
/// Donations a day, per resource.
inline constexpr int ALLIANCE_DONATE_LIMIT = 6;
/// A diamond donation counts as this many resource donations.
inline constexpr int ALLIANCE_DIAMOND_DONATE_TIME = 3;
/// Alliance mails a day.
inline constexpr int ALLIANCE_MAIL_LIMIT = 20;

/// Challenges a day, and the price of one more.
inline constexpr int ARENA_CHALLENGE_POINT_LIMIT = 5;
inline constexpr int ARENA_CHALLENGE_POINT_COST_DIAMOND = 20;
/// The wait after a lost challenge, and the price per remaining minute of ending it.
inline constexpr int ARENA_CHALLENGE_FAIL_COOLDOWN_SEC = 600;
inline constexpr int ARENA_CHALLENGE_FAIL_COOLDOWN_PER_MIN_COST = 1;

inline constexpr int FREE_ADD_REPUTATION = 20;
inline constexpr int ADD_REPUTATION = 1000;
inline constexpr int COST_ADD_REPUTATION_DIAMOND = 100;
inline constexpr int CHANGE_HEAD_DIAMOND = 200;
/// The price of moving the city on the world map.
inline constexpr int COST_FLY_COMMAND = 98;
/// The price of resetting the commander's skills.
inline constexpr int GET_RESERT_GEMS = 100;

/// The gold it costs to scout a target; index 0 is a target of level 1.
inline constexpr std::array<int, 60> SCOUNT_COST_MONEY{
    20,    40,    92,    136,   192,   252,   324,   408,   504,   608,   724,   850,   1000,  1150,  1320,
    1510,  1710,  1930,  2160,  2420,  2690,  2980,  3280,  3610,  3960,  4330,  4720,  5130,  5570,  6020,
    6510,  7020,  7550,  8100,  8700,  9300,  9900,  10600, 11300, 12000, 12800, 13600, 14400, 15200, 16100,
    17000, 18000, 19000, 20000, 21000, 22100, 23300, 24400, 25600, 26900, 28100, 29500, 30800, 32200, 33700};

}  // namespace morvask::GameCfg
