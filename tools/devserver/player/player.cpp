/*
 * Does the sums behind a player's stored state: paying, granting, day marks, battle bonuses and
 * the pushes that report new values. The methods are const yet write through the reference that
 * Player keeps to its PlayerState. Spending compares the holding with the price and refuses
 * through require before it deducts. grant() spreads an award over the add methods; grantAndPush()
 * follows it with pushes that read the state afresh, so they carry totals, not differences.
 */
#include "devserver/player/player.h"

#include <chrono>
#include <cmath>

#include "devserver/activities/schedule.h"
#include "devserver/alliance/alliance.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "protocol/arena/arena_messages.h"
#include "protocol/player/player_pushes.h"
#include "rules/accessory/accessory_info.h"
#include "rules/alliance/alliance_tables.h"
#include "rules/campaign/campaign_progress.h"
#include "rules/campaign/campaign_tables.h"
#include "rules/player/progression.h"
#include "rules/prices.h"
#include "rules/strengthening/aircraft_streng_info.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

AircraftBonus accessoryBonus(const AccessorySystemRecord& system, int sid) {
    const std::vector<AccessoryInfo> installed = installedAccessories(system, aircraftClassOf(sid));
    // The fixed attack and life stay at their defaults here; aircraftBonus() assigns them later.
    return {.attackPercent = sumAccessories(installed, AccessoryStat::attack),
            .hpPercent = sumAccessories(installed, AccessoryStat::life),
            .hit = sumAccessories(installed, AccessoryStat::hit),
            .dodge = sumAccessories(installed, AccessoryStat::dodge)};
}

}  // namespace

void PlayerState::fields(Wire& wire) {
    wire.record(record);
    // No id goes with the amounts: position alone tells them apart, so the order of kResourceIds
    // is part of the stored form.
    for (const ResourceId id : kResourceIds) wire.f64(resources[id]);
    wire.s64(day);
    wire.s64(lastQueueId);
}

double Player::durationFactor() const {
    return findRound(context_, sidOf(ActivityKind::RapidDevelopment)) ? kRapidDevelopmentFactor : 1;
}

Seconds Player::endTimeAfter(double seconds) const {
    // Rounds up, so a fraction of a second lengthens the wait: 10.2 seconds from 1,000 end at
    // 1,011.
    return context_.now() + static_cast<Seconds>(std::ceil(seconds));
}

int Player::today() const {
    using namespace std::chrono;
    // Whole days only: second 86,399 still belongs to day 0, and 86,400 begins day 1.
    return floor<days>(sys_seconds{seconds{context_.now()}}).time_since_epoch().count();
}

PermanentStateList Player::statesForClient() const {
    using namespace std::chrono;
    const sys_days day{days{today()}};
    // 1 January differs from itself by 0 days, so the added 1 keeps 0 free to mean "not taken
    // today".
    const int dayOfYear = static_cast<int>((day - sys_days{year_month_day{day}.year() / January / 1}).count()) + 1;
    // A copy, since the stored marks must stay day counts for claimDayMark() to compare. On day 31
    // a stored mark of 31 is shown as 32, and one of 30 as 0.
    PermanentStateList shown = states();
    for (const StateKey key : kDayMarks) shown.set(key, shown.get(key) == today() ? dayOfYear : 0);
    return shown;
}

void Player::claimDayMark(StateKey key) const {
    require(states().get(key) != today(), ReturnCode::ALREADY_CLAIMED);
    states().set(key, today());
}

// With a limit of 3, counts of 0, 1 and 2 pass and 3 is refused. The count starts over when the
// turn of the day replaces the daily list.
void Player::countDaily(DailyKey key, int limit) const {
    require(daily().get(key) < limit, ReturnCode::DAILY_LIMIT);
    daily().add(key, 1);
}

void Player::spendDiamonds(std::int64_t price) const {
    require(profile().gems >= price, ReturnCode::LACK_OF_DIAMONDS);
    profile().gems -= price;
}

void Player::spendResources(const ResourceCosts& costs, bool diamondsCover) const {
    require(diamondsCover || resources().covers(costs), ReturnCode::LACK_OF_RESOURCES);
    // The shortfall has to be priced before the deduction, while the holdings are still what the
    // player had. A lack of diamonds also refuses here, with the resources untouched.
    spendDiamonds(prices::shortfall(resources(), costs));
    resources().deduct(costs);
}

void Player::spendProps(PropSid sid, int count) const {
    // A count of 0 passes even when none is held, which raiseSkill() needs when diamonds buy every
    // chip.
    require(propCount(sid) >= count, ReturnCode::LACK_OF_ITEMS);
    addProps(sid, -count);
}

void Player::spendEnergy(int points) const {
    require(profile().pvePoint >= points, ReturnCode::LACK_OF_ENERGY);
    profile().pvePoint -= points;
}

void Player::spendAircraft(int sid, std::int64_t count) const {
    std::int64_t& idle = city().aircraftBox.idle.of(sid);
    require(idle >= count, ReturnCode::LACK_OF_AIRCRAFT);
    idle -= count;
}

// Adds or, with a negative count, removes. What would exceed kMostHeld is lost, and an item that
// runs out loses its entry instead of staying with a count of 0.
void Player::addProps(PropSid sid, int count) const {
    const int held = std::min(propCount(sid) + count, PropInfo::kMostHeld);
    if (held > 0) {
        record().propsInfo.infos[sid] = {sid, held};
    } else {
        record().propsInfo.infos.erase(sid);
    }
}

void Player::addResources(const ResourceCosts& amounts) const {
    for (const auto& [id, amount] : amounts) resources()[id] += static_cast<double>(amount);
}

void Player::addEnergy(int points) const {
    profile().pvePoint = std::min(profile().pvePoint + points, kMostEnergy);
}

void Player::addExp(std::int64_t exp) const {
    // The new points go in on top of those already gathered at this level. Level and remainder
    // come back as a pair and must both be stored.
    const LevelProgress reached = settlePlayerLevel({level(), profile().exp + exp});
    profile().level = reached.level;
    profile().exp = reached.points;
}

void Player::addReputation(std::int64_t points) const {
    const LevelProgress reached = settleReputation({profile().reputationLevel, profile().reputationExp + points});
    profile().reputationLevel = reached.level;
    profile().reputationExp = reached.points;
}

void Player::grant(const AwardData& award) const {
    addExp(award.exp);
    addReputation(award.reputation);
    profile().gems += award.gems;
    addResources(resourcesOf(award));
    addEnergy(static_cast<int>(award.pvePoint));
    for (const auto& [sid, count] : award.props) addProps(sid, count);
    for (const auto& [sid, count] : award.aircrafts) city().aircraftBox.idle.of(sid) += count;
    city().achieve += award.achiPoint;
    city().arenaIntegral += award.arenaIntegral;
    // The career is looked up only when there is something to earn.
    if (award.contribution > 0) AllianceCareer::of(context_).earn(static_cast<int>(award.contribution));
    if (award.vipPoint > 0) {
        // One level, as the client does it; the player's next advance pushes any further ones.
        const LevelProgress reached = stepVipLevel({profile().vipLevel, profile().vipPoint + award.vipPoint});
        profile().vipLevel = reached.level;
        profile().vipPoint = reached.points;
    }
}

void Player::grantAndPush(const AwardData& award) const {
    // Has to come first, because the pushes below read the totals that it leaves.
    grant(award);
    if (award.exp > 0) pushLevel();
    if (award.gems > 0) pushDiamonds();
    if (!resourcesOf(award).empty()) pushResources();
    if (award.pvePoint > 0) pushEnergy();
    for (const AwardEntry& prop : award.props) pushProp(prop.sid);
    for (const AwardEntry& aircraft : award.aircrafts) pushAircraft(aircraft.sid);
    if (award.arenaIntegral > 0) context_.push(ArenaPointPush{{city().arenaIntegral}});
    if (award.contribution > 0) context_.push(ContributionPush{{AllianceCareer::of(context_).contribution}});
    if (award.vipPoint > 0) pushVip();
}

void Player::extendBuff(int sid, Seconds duration) const {
    Buff& buff = city().buffQueue.list[sid];
    // Counts from the later of the old end and now. At 1,000, adding 600 to a buff that ends at
    // 1,300 gives 1,900; one that ended at 900 gives 1,600.
    buff = {sid, std::max(buff.endTimeSec, context_.now()) + duration};
    context_.push(BuffPush{buff});
}

void Player::pushDiamonds() const {
    context_.push(GemsPush{profile().gems});
}

void Player::pushResources() const {
    context_.push(ResourcePush{resourceState()});
}

void Player::pushProp(PropSid sid) const {
    context_.push(PropPush{{sid, propCount(sid)}});
}

void Player::pushEnergy() const {
    context_.push(EnergyPush{profile().pvePoint, profile().pveRecoverSec});
}

void Player::pushLevel() const {
    context_.push(LevelPush{level(), profile().exp});
}

void Player::pushVip() const {
    context_.push(VipPush{profile().vipLevel, profile().vipPoint});
}

void Player::pushAircraft(int sid) const {
    // Tells the idle count alone; defending and marching aircraft are not in it.
    context_.push(SingleForcePush{sid, city().aircraftBox.idle.of(sid)});
}

int Player::maxAircraftPerSlot() const {
    // The qualified name reaches the free function; without it the lookup would stop at this
    // member, which takes no arguments.
    return morvask::maxAircraftPerSlot(level(), profile().dominanceLevel, city().seniorDLevel);
}

AircraftBonus Player::aircraftBonus(int sid) const {
    AircraftBonus bonus = commanderBonus(Aircraft_temp.at(sid).attackType, research(), SkillBox{city().skills});
    bonus += accessoryBonus(city().accessories, sid);
    bonus += allianceBonus(record().alliance.scienceList);
    // Percentages from the different sources add up rather than compound: 10 and 5 make 15.
    bonus.attackPercent += campaign::chapterBuffPercent(city().chapterBuffs, ChapterBuffRow::kAttackBuffId);
    bonus.hpPercent += campaign::chapterBuffPercent(city().chapterBuffs, ChapterBuffRow::kHpBuffId);
    const auto strengthening = AircraftStrengInfo::of(city().strengthening, aircraftTierOf(sid));
    // Assigned, not added, so strengthening alone decides the fixed part, whatever the sums above
    // hold.
    bonus.fixedAttack = strengthening.getAttackFromSid(sid);
    bonus.fixedHp = strengthening.getHpFromSid(sid);
    return bonus;
}

IdleAircrafts Player::allAircraft() const {
    // A copy, so that adding the squads leaves the stored idle pool as it is.
    IdleAircrafts pool = city().aircraftBox.idle;
    addSquad(pool, city().aircraftBox.defence);
    for (const auto& [id, march] : city().armyTask.marches) addSquad(pool, march.armyExpeditionAircrafts);
    return pool;
}

std::int64_t Player::fightPower() const {
    return morvask::fightPower(allAircraft(), maxAircraftPerSlot(),
                               [this](int sid) { return fightValue(Aircraft_temp.at(sid), aircraftBonus(sid)); });
}

}  // namespace morvask::devserver
