// PlayerInstance: what aircraft are worth, and the fight power.

#include <utility>

#include "game/accessory/accessory_system_manager.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/alliance/alliance_manager.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/player/fight_power_hold.h"
#include "game/player/player_instance.h"
#include "game/research/technologies_info_mgr.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/world/army_task_queue_manager.h"

namespace morvask {
namespace {

AircraftBox& aircraftBox() {
    return AircraftManager::get().aircraftBox;
}

// The holds now open and whether a recalculation was asked for meanwhile. Holds may nest, so each
// enter needs its own leave.
int holds = 0;
bool isDue = false;

}  // namespace

void FightPowerHold::enter() {
    ++holds;
}

void FightPowerHold::leave() {
    // Only the outermost leave recalculates, and once at most: two enters, three requests and two
    // leaves give one run, at the second leave. The count is 0 and the flag cleared before the
    // call, so the call is not deferred again.
    if (--holds == 0 && std::exchange(isDue, false)) PlayerInstance::get().setPlayerFightLogic();
}

// More than a question: while a hold is open, asking also records that a recalculation is due.
bool FightPowerHold::defers() {
    if (holds == 0) return false;
    isDue = true;
    return true;
}

AircraftBonus PlayerInstance::getAircraftBonus(int sid) const {
    const AccessorySystemManager& accessories = AccessorySystemManager::get();
    // Starts from what depends on the aircraft's attack type, then adds what the accessories give
    // this sid and what the alliance and the campaign give to all aircraft.
    AircraftBonus bonus =
        commanderBonus(Aircraft_temp.at(sid).attackType, TechnologiesInfoMgr::get().bonus(), city().skillBox);
    bonus += {.attackPercent = accessories.getAttackAddBySid(sid),
              .hpPercent = accessories.getLifeAddBySid(sid),
              .hit = accessories.getHitAddBySid(sid),
              .dodge = accessories.getDodgeAddBySid(sid)};
    bonus += AllianceManager::get().getBonus();
    bonus.attackPercent += BattlesInfoMgr::get().getAttckAdd();
    bonus.hpPercent += BattlesInfoMgr::get().getHpAdd();
    // The fixed parts are assigned, not added, so they hold the strengthening's values alone,
    // whatever the sums above left there.
    bonus.fixedAttack = AircraftStrengManager::get().getAddAttackFormSid(sid);
    bonus.fixedHp = AircraftStrengManager::get().getAddHpFormSid(sid);
    return bonus;
}

AircraftAttributes PlayerInstance::getAircraftAttributes(int sid) const {
    return attributesOf(Aircraft_temp.at(sid), getAircraftBonus(sid));
}

double PlayerInstance::getAircraftFight(int sid, std::int64_t count) const {
    // Zero or a negative count is worth 0 and skips the table, so an unused slot's sid need not
    // have a row.
    return count > 0 ? fightValue(Aircraft_temp.at(sid), getAircraftBonus(sid)) * static_cast<double>(count) : 0;
}

double PlayerInstance::getTeamFight(const protocol::AircraftSlotList& squad) const {
    return squadValue(squad, fightValues());
}

protocol::AircraftSlotList PlayerInstance::getMaxFightTeam() const {
    // Draws on idle aircraft only, whereas the fight power also counts those that are away.
    return getMaxFightTeam(aircraftBox().getIdleAircrafts());
}

protocol::AircraftSlotList PlayerInstance::getMaxFightTeam(const protocol::IdleAircrafts& pool) const {
    return bestSquad(pool, getMaxAircraftCount(), fightValues());
}

void PlayerInstance::setPlayerFightLogic(bool isLogin) {
    // Until a login is complete the request is dropped, not deferred. The login's own call passes
    // over an open hold but still needs isComplete.
    if (!user().isComplete || (!isLogin && FightPowerHold::defers())) return;
    protocol::IdleAircrafts pool = aircraftBox().getAllAircrafts();
    const protocol::IdleAircrafts away = ArmyTaskQueueManager::get().getAllAircraftTotal();
    // Adds the aircraft out on tasks position by position, into a copy that leaves the box alone:
    // 30 in the pool and 12 away count as 42.
    std::ranges::transform(pool.nums, away.nums, pool.nums.begin(), std::plus{});
    const std::int64_t power = fightPower(pool, getMaxAircraftCount(), fightValues());
    // Taken before the old power is overwritten: 1200 becoming 1500 gives 300. A login leaves it
    // empty, since the stored power is then not a value to compare with.
    fightDiff_ = isLogin ? std::nullopt : std::optional{power - city().fighting};
    city().fighting = power;
    dispatchEvent(noticeMessage::fighting);
}

std::int64_t PlayerInstance::getAircraftNumBySid(int sid) const {
    return aircraftBox().getNum(sid);
}

void PlayerInstance::addAircraftNum(int sid, std::int64_t count) {
    // Other sids are ignored, so mixed lists can be passed through.
    if (isAircraftSid(sid)) aircraftBox().at(sid).addNum(count);
}

FightValueOf PlayerInstance::fightValues() const {
    return [this](int sid) { return getAircraftFight(sid); };
}

}  // namespace morvask
