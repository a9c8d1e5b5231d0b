#pragma once

#include "devserver/context.h"
#include "protocol/player/player_record.h"
#include "rules/city/city_rules.h"
#include "rules/player/fight_power.h"
#include "rules/props/prop_table.h"

namespace morvask::devserver {

/// What is stored of every player.
struct PlayerState {
    static constexpr std::string_view kKind = "player";

    /// A login sends it as it is, but for the amounts of `city.resources` and the fight power.
    protocol::PlayerRecord record;
    /// The holdings with their fractions.
    Resources resources;
    /// The day, counted from 1970, that the daily counters belong to.
    std::int64_t day = 0;
    std::int64_t lastQueueId = 0;

    void fields(protocol::Wire& wire);
};

/// The index from commanders' names to player ids.
inline constexpr std::string_view kPlayerNames = "commander";

/// One player's state within a transaction.
///
/// Spending refuses the request when the player is short. Neither spending nor granting tells the client, which
/// applies most results of a request itself: a push of the same value ahead of the reply would count twice. Where the
/// client cannot know of a change, follow it with the matching push.
class Player {
public:
    explicit Player(Context context) : context_{context}, state_{context.state<PlayerState>()} {}

    Context context() const { return context_; }
    protocol::PlayerRecord& record() const { return state_.record; }
    protocol::PlayerProfile& profile() const { return record().profile; }
    protocol::CityRecord& city() const { return record().city; }
    protocol::DailyStateList& daily() const { return record().dailyStates; }
    protocol::PermanentStateList& states() const { return record().states; }
    BuildingInfos& buildings() const { return city().buildingsInfo.infos; }
    Resources& resources() const { return state_.resources; }
    protocol::ResourceState resourceState() const { return resources().toState(city().resources.resourceTime); }

    int level() const { return profile().level; }
    int centreLevel() const { return levelAt(buildings(), fixedBldLocation::center); }
    const VipRow& vip() const { return vipRow(profile().vipLevel); }
    CityRules rules() const { return {buildings(), city().technologiesInfo.infos, profile().vipLevel}; }
    ResearchBonus research() const { return ResearchBonus{city().technologiesInfo.infos}; }
    /// What the activities multiply building, research and production times by.
    double durationFactor() const;
    /// For an order of any queue, a march included.
    std::int64_t nextQueueId() const { return ++state_.lastQueueId; }
    /// When something that begins now and takes `seconds` ends.
    Seconds endTimeAfter(double seconds) const;

    /// The server's date, in days since 1 January 1970, as it keeps the day marks of the permanent list. The server's
    /// days turn at midnight UTC.
    int today() const;
    /// The day marks as the client reads them: a mark taken today is today's day of the year, any other 0.
    protocol::PermanentStateList statesForClient() const;
    /// Marks a once-a-day offer as taken; refuses when it has been taken today.
    void claimDayMark(protocol::StateKey key) const;
    /// Counts one more for today; refuses once `limit` is reached.
    void countDaily(protocol::DailyKey key, int limit) const;

    void spendDiamonds(std::int64_t price) const;
    /// With `diamondsCover`, diamonds pay for what is missing.
    void spendResources(const ResourceCosts& costs, bool diamondsCover = false) const;
    void spendProps(PropSid sid, int count) const;
    void spendEnergy(int points) const;
    /// From the idle ones.
    void spendAircraft(int sid, std::int64_t count) const;

    int propCount(PropSid sid) const { return record().propsInfo.countOf(sid); }
    void addProps(PropSid sid, int count) const;
    void addResources(const ResourceCosts& amounts) const;
    void addEnergy(int points) const;
    void addExp(std::int64_t exp) const;
    void addReputation(std::int64_t points) const;

    /// For an award that travels in a reply or a push, which the client grants itself.
    void grant(const protocol::AwardData& award) const;
    /// For an award that does not travel. Reputation has no push, so the client sees that at its next login.
    void grantAndPush(const protocol::AwardData& award) const;

    bool hasBuff(int sid) const { return city().buffQueue.list.contains(sid); }
    /// Starts the buff or, while it runs, lengthens it; pushes it.
    void extendBuff(int sid, Seconds duration) const;
    /// There is no push for this.
    void removeBuff(int sid) const { city().buffQueue.list.erase(sid); }

    void pushDiamonds() const;
    void pushResources() const;
    void pushProp(PropSid sid) const;
    void pushEnergy() const;
    void pushLevel() const;
    void pushVip() const;
    void pushAircraft(int sid) const;

    int maxAircraftPerSlot() const;
    AircraftBonus aircraftBonus(int sid) const;
    /// Idle, defending and marching: all but those that wait for repair.
    protocol::IdleAircrafts allAircraft() const;
    std::int64_t fightPower() const;

private:
    Context context_;
    PlayerState& state_;
};

/// The player of that id; refuses when there is none.
inline Context requirePlayer(Context context, Id playerId) {
    require(context.store().find<PlayerState>(playerId) != nullptr, ReturnCode::PLAYER_NOT_FOUND);
    return context.as(playerId);
}
inline Context requirePlayer(Context context, PlayerId player) {
    return requirePlayer(context, player.number());
}

}  // namespace morvask::devserver
