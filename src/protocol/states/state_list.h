#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>

#include "protocol/wire.h"

namespace morvask::protocol {

/// The counters that start again from 0 each day.
enum class DailyKey {
    ONLINE_LOGIN_TIME = 1,
    PVE_POINT_BUY_COUNT = 2,
    ALLIANCE_MAIL_COUNT = 3,
    ARENA_FIGHT_NUM = 4,
    ARENA_BUY_NUM = 5,
    SUPPLYLINE_BUY_NUM = 6,
    BIG_WHEEL_NUM = 100,
};

/// The marks that last. A time is in the server's seconds. A day mark (`kDayMarks`) on the wire is the day of the
/// year, 1 to 366, on which the offer was taken when that day is today, and 0 otherwise.
enum class StateKey {
    DailySignDate = 102,
    DailySignCount = 103,
    GiftEndTime = 105,
    PaySwitches = 108,
    NoticeSwitches = 109,
    CommonSwitches = 110,
    ExtraBuildQueues = 111,
    FreeLotteryDay = 112,
    ContinuousSignAwards = 113,
    ContinuousSignCount = 114,
    ReinforceEndTime = 115,  ///< 0 once the reinforcement is taken.
    LevelGifts = 116,
    GrowthPlanBought = 117,
    GrowthPlanAwards = 118,
    OpeningGifts = 119,
    DominanceLucky = 121,
    ArenaFailTime = 122,
    ArenaAwardDay = 123,
    FirstPurchases = 124,
    CustomName = 126,
    FirstRechargeAward = 127,
    JoinAllianceAward = 130,
    FreeReputationDay = 131,
    FreeDrawTime1 = 132,
    FreeDrawTime2 = 133,
    FreeDrawTime3 = 134,
    MedalDay = 135,
    ShareDay = 136,
    RechargeAwards = 137,
};

/// The once-a-day offers: each mark says whether today's has been taken.
inline constexpr std::array kDayMarks{StateKey::DailySignDate,     StateKey::FreeLotteryDay, StateKey::ArenaAwardDay,
                                      StateKey::FreeReputationDay, StateKey::MedalDay,       StateKey::ShareDay};

/// The key of the time from which an accessory draw of `tier`, 1 to 3, is free again.
constexpr StateKey freeDrawKey(int tier) {
    return static_cast<StateKey>(static_cast<int>(StateKey::FreeDrawTime1) + tier - 1);
}

/// 32-bit values by key; a key that is absent reads as 0. Keys that the enum does not name are kept all the same.
template <class Key>
struct StateList {
    std::map<Key, std::int32_t> values;

    std::int32_t get(Key key) const {
        const auto found = values.find(key);
        return found == values.end() ? 0 : found->second;
    }

    void set(Key key, std::int64_t value) {
        if (value == 0) {
            values.erase(key);
        } else {
            values[key] = static_cast<std::int32_t>(value);
        }
    }

    /// Stops at the ends of the 32 bits that a value holds, from whatever count the server sent.
    void add(Key key, int amount) {
        constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
        set(key, std::clamp(std::int64_t{get(key)} + amount, kLeast, kMost));
    }

    bool hasAnyBit(Key key, std::uint32_t mask) const { return (static_cast<std::uint32_t>(get(key)) & mask) != 0; }

    void setBits(Key key, std::uint32_t mask, bool isSet = true) {
        const auto bits = static_cast<std::uint32_t>(get(key));
        set(key, isSet ? bits | mask : bits & ~mask);
    }

    bool operator==(const StateList&) const = default;

    /// The count takes keys and values together.
    void fields(Wire& wire) {
        std::vector<std::pair<Key, std::int32_t>> pairs{values.begin(), values.end()};
        std::size_t numbers = 2 * pairs.size();
        wire.u16(numbers);
        wire.repeat((numbers + 1) / 2, pairs, [&](auto& pair) {
            wire.u16(pair.first);
            wire.s32(pair.second);
        });
        if (!wire.isReading()) return;
        values.clear();
        for (const auto& [key, value] : pairs) set(key, value);
    }
};

using DailyStateList = StateList<DailyKey>;
using PermanentStateList = StateList<StateKey>;

}  // namespace morvask::protocol
