#pragma once

#include "game/world/march_target_info.h"
#include "net/request.h"
#include "protocol/world/march_messages.h"
#include "protocol/world/world_messages.h"

namespace morvask {

class S2CDataUpdate;

/// Adds the march, and takes its energy point and its aircraft out of the mirror.
struct SendArmyCommand : AbstractC2SCommand<protocol::SendArmy> {
    SendArmyCommand(const MarchTargetInfo& target, bool isAttackOnly, const protocol::AircraftSlotList& squad)
        : C2SCommand{{target.cell(), target.id, isAttackOnly, squad}} {}
    void apply(const Reply& reply) const;
};

struct WithdrawCommand : AbstractC2SCommand<protocol::Withdraw> {
    explicit WithdrawCommand(std::int64_t id) : C2SCommand{{id}} {}
    void apply(const Reply& returning) const;
};

/// From its making on, the march may come home before the end that the list holds.
struct SpeedCollectCommand : AbstractC2SCommand<protocol::SpeedCollect> {
    explicit SpeedCollectCommand(std::int64_t id);
    void apply(const Reply& reply) const;
};

/// Moves the city, says so, and has the cells concerned fetched again. What it cost follows by push.
struct WorldMapFlyCommand : AbstractC2SCommand<protocol::WorldMapFly> {
    WorldMapFlyCommand(MapCell cell, bool isDiamond) : C2SCommand{{cell, isDiamond}} {}
    void apply(const Reply&) const;
    void refused(ReturnCode state) const;
};

/// The same, to a cell of the server's choice; the sender reports a refusal.
struct WorldMapFlyRandomCommand : AbstractC2SCommand<protocol::WorldMapFlyRandom> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& cell) const;
};

/// Sets the gold, and files the report with the mail under its id.
struct WorldMapScoutComman : AbstractC2SCommand<protocol::WorldMapScout> {
    explicit WorldMapScoutComman(const MarchTargetInfo& scouted) : C2SCommand{{scouted.cell()}}, target{scouted} {}
    void apply(const Reply& reply) const;

    MarchTargetInfo target;
};

using RevengeCommand = AbstractC2SCommand<protocol::Revenge>;

void registerWorldPushes(S2CDataUpdate& pushes);

}  // namespace morvask
