#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "protocol/battle/fight_init_data.h"
#include "rules/battle/aircraft_logic_calcer.h"
#include "rules/battle/fight_buff_calcer.h"

namespace morvask {

/// What an attack did to one squadron.
struct TargetRecord {
    Camp camp = Camp::CAMP1;
    int loc = 0;
    bool isHit = false;
    bool isCrit = false;
    std::int64_t damage = 0;  ///< At least 1 for a hit, 0 for a miss.
    int count = 0;            ///< Aircraft left afterwards.
};

/// One squadron's attack, with its targets in the order they were resolved.
struct AttackRecord {
    struct Source {
        Camp camp = Camp::CAMP1;
        int loc = 0;
        std::string_view attackEffName;  ///< Points into the aircraft table.
    };

    Source src;
    std::vector<TargetRecord> desList;
};

/// A battle as a pure function of its record: no clock, no timers, no events. The server runs it to the end to decide
/// a battle, and the client steps through it to show one. Both must get the same numbers, so the order of the random
/// draws and of the floating-point operations is part of the protocol. The record's `winner` is not read.
class BattleSimulation {
public:
    /// A battle that is still open after this round is won by the defender.
    static constexpr int MAX_ROUND_COUNT = 20;

    enum class Step { NextRound, Attack, End };

    explicit BattleSimulation(const protocol::FightInitData& record);

    /// Plays the next step. Once the battle has ended, every further call gives `End`.
    Step advance();
    /// Plays all remaining steps and returns the winner.
    Camp run();

    /// The current round, from 1.
    int curRound() const { return curRound_; }
    /// The attack of the latest `Attack` step.
    const AttackRecord& lastAttack() const { return attack_; }
    /// The camp that has lost, once one has.
    std::optional<Camp> failureCamp() const { return failureCamp_; }
    /// Aircraft that still fly at a position.
    int countAt(Camp camp, int loc) const;

private:
    /// What the item buffs of both camps add when one of them attacks the other.
    struct ItemAdds {
        double damageInfluence, hit, dodge, crit, critResist;
    };

    struct Side {
        Side(const protocol::BattleCamp& own, const protocol::BattleCamp& enemy);

        CampAircrafts aircrafts;
        FightBuffCalcer buffs;
        ItemAdds items;
        std::array<int, kAircraftClasses> continuesRates;
        protocol::FailureConditions failureConditions;
        int curAircraftIndex = kBattlePositions;  ///< The first position that has not had its turn this round.
    };

    Side& side(Camp camp) { return sides_[static_cast<int>(camp) - 1]; }
    Step nextRound();
    std::optional<int> takeTurn(Camp camp);
    void attack(Camp camp, int loc);
    TargetRecord resolve(Camp camp, const AircraftLogicCalcer& attacker, int desLoc);
    void beAttacked(Camp camp);
    bool drawSecondAttack(Camp camp, int loc);

    Random random_;
    std::array<Side, 2> sides_;
    Camp firstCamp_;
    Camp nextCamp_;
    int curRound_ = 0;
    bool isSecondAttackDue_ = false;
    AttackRecord attack_;
    std::optional<Camp> failureCamp_;
};

}  // namespace morvask
