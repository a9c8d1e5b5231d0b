#pragma once

#include "protocol/aircraft/aircraft_records.h"
#include "protocol/city/city_replies.h"
#include "protocol/city/resource_state.h"
#include "protocol/message.h"
#include "protocol/world/map_cell.h"
#include "protocol/world/march.h"
#include "protocol/world/warning.h"

namespace morvask::protocol {

struct SendArmy {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 2};
    MapCell cell;
    /// The target player; 0 for a resource point.
    PlayerId targetId;
    /// The squad comes home after the fight instead of staying to collect.
    bool isAttackOnly = false;
    AircraftSlotList squad{};

    void fields(Wire& wire) {
        wire.record(cell);
        wire.s32(targetId);
        wire.boolean(isAttackOnly);
        wire.record(squad);
    }

    struct Reply {
        /// The attack has cost the player their own shield.
        bool shieldRemoved = false;
        March march;

        void fields(Wire& wire) {
            wire.boolean(shieldRemoved);
            wire.record(march);
        }
    };
};

struct Withdraw {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 3};
    /// The march on its way home.
    using Reply = March;
    std::int64_t id = 0;

    void fields(Wire& wire) { wire.s32(id); }
};

/// Makes a flying march arrive now; what comes of that follows by push.
struct SpeedCollect {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 7};
    using Reply = DiamondsLeft;
    std::int64_t id = 0;

    void fields(Wire& wire) { wire.s32(id); }
};

/// A march has fought: at its target, or against an attack on the point that it held.
struct BattleForcePush {
    static constexpr PushKind kKind = PushKind::REFRESH_BATTLE_FORCE;
    /// Nothing is left of it; only the id follows then.
    bool over = false;
    std::int64_t id = 0;
    MarchStatus status = MarchStatus::Returning;
    Seconds endTimeSec = 0;
    std::int64_t resourceEfficiency = 0;
    AircraftSlotList armyExpeditionAircrafts{};

    void fields(Wire& wire) {
        wire.boolean(over);
        wire.u32(id);
        if (over) return;
        wire.u8(status);
        wire.u32(endTimeSec);
        wire.u32(resourceEfficiency);
        wire.record(armyExpeditionAircrafts);
    }
};

/// A march has come home; the counts include what it brought.
struct BackForcePush {
    static constexpr PushKind kKind = PushKind::REFRESH_BACK_FORCE;
    std::int64_t id = 0;
    IdleAircrafts idle;
    ResourceState resources;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.record(idle);
        wire.record(resources);
    }
};

struct AddWarningPush : Warning {
    static constexpr PushKind kKind = PushKind::REFRESH_ADD_MARCH;
};

struct RemoveWarningPush {
    static constexpr PushKind kKind = PushKind::REFRESH_REMOVE_MARCH;
    PlayerId sourceId;
    std::int64_t qid = 0;

    void fields(Wire& wire) {
        wire.s32(sourceId);
        wire.s32(qid);
    }
};

}  // namespace morvask::protocol
