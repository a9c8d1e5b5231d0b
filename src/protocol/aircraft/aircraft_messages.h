/*
 * Declares the CITY channel's repair and defence squad operations, and the pushes that tell a
 * client of changed aircraft. A request carries its kOperation and Reply type, a push its kKind.
 * The same fields method reads and writes a record, so the order and widths of its calls are the
 * wire format.
 */
#pragma once

#include "protocol/aircraft/aircraft_records.h"
#include "protocol/message.h"

namespace morvask::protocol {

/// Repairs as many kinds as the player can pay for.
struct RepairAllArmy {
    static constexpr Operation kOperation{ChannelIds::CITY, 3};
    bool isUseGems = false;
    void fields(Wire& wire) { wire.boolean(isUseGems); }

    struct Reply {
        std::int64_t gems = 0;
        std::int64_t money = 0;
        IdleAircrafts idle;
        RepairAircrafts repair;

        void fields(Wire& wire) {
            wire.u32(gems);
            wire.u32(money);
            wire.record(idle);
            wire.record(repair);
        }
    };
};

struct RepairSingleArmy {
    static constexpr Operation kOperation{ChannelIds::CITY, 4};
    int sid = 0;
    bool isUseGems = false;

    void fields(Wire& wire) {
        wire.s16(sid);
        wire.boolean(isUseGems);
    }

    // Holds the two counts of the sid it names, where the reply of RepairAllArmy carries whole
    // idle and repair records.
    struct Reply {
        std::int64_t gems = 0;
        std::int64_t money = 0;
        int sid = 0;
        std::int64_t idleNum = 0;
        std::int64_t repairNum = 0;

        void fields(Wire& wire) {
            wire.u32(gems);
            wire.u32(money);
            wire.u16(sid);
            wire.u32(idleNum);
            wire.u32(repairNum);
        }
    };
};

struct SetDefence {
    static constexpr Operation kOperation{ChannelIds::CITY, 5};
    using Reply = Empty;
    AircraftSlotList aircraftList;
    // All six positions travel. An empty one is only its zero sid, two bytes with no count after
    // it.
    void fields(Wire& wire) { wire.record(aircraftList); }
};

struct DefenceTroopPush {
    static constexpr PushKind kKind = PushKind::RESET_DEFENSE_TROOP;
    AircraftSlotList defence;
    void fields(Wire& wire) { wire.record(defence); }
};

/// The idle count of one kind.
struct SingleForcePush {
    static constexpr PushKind kKind = PushKind::REFRESH_SINGLE_FORCE;
    int sid = 0;
    std::int64_t num = 0;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u32(num);
    }
};

// Adds only the push kind; the map and its wire layout are those of RepairAircrafts.
struct RepairForcePush : RepairAircrafts {
    static constexpr PushKind kKind = PushKind::REFRESH_REPAIRE_FORCE;
};

}  // namespace morvask::protocol
