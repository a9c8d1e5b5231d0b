#pragma once

#include "base/event.h"
#include "game/player/user_info.h"
#include "rules/city/city_rules.h"
#include "rules/game_cfg.h"
#include "rules/player/fight_power.h"
#include "rules/props/prop_table.h"

namespace morvask {

/// Reads and changes the mirrored player, says what has changed, and works out the numbers that the screens show.
/// A change of resources is announced by ResourceManager, one of items by PropsInfoMgr.
class PlayerInstance : public Manager<PlayerInstance> {
public:
    struct noticeMessage {
        static constexpr Event<> name{"name"};
        static constexpr Event<> headId{"headId"};
        static constexpr Event<> showType{"showType"};
        static constexpr Event<int, int> changeWorldPositon{"changeWorldPositon"};
        static constexpr Event<> maxAttackNPC{"maxAttackNPC"};
        static constexpr Event<> exp{"exp"};
        static constexpr Event<> playerLvl{"playerLvl"};
        static constexpr Event<> energy{"energy"};
        static constexpr Event<> diamond{"diamond"};
        static constexpr Event<> reputationLevel{"reputationLevel"};
        static constexpr Event<> reputationExp{"reputationExp"};
        /// Also stands for a change of the VIP level.
        static constexpr Event<> vipPoint{"vipPoint"};
        static constexpr Event<> dominanceLvl{"dominanceLvl"};
        static constexpr Event<> dominanceNum{"dominanceNum"};
        /// Plain, and `.of(skill id)`.
        static constexpr Event<> skillLvl{"skillLvl"};
        static constexpr Event<> skillReset{"skillReset"};
        /// `.of(location)`, and plain.
        static constexpr Event<> buildingLvl{"buildingLvl"};
        /// Only `.of(location)`.
        static constexpr Event<> unLock{"unLock"};
        static constexpr Event<> fighting{"fighting"};
        /// The server has confirmed a purchase. Its award, which may be empty, is granted already.
        static constexpr Event<const protocol::AwardData&> purchaseConfirmed{"purchaseConfirmed"};
    };

    // Identity and position

    const std::string& getPlayerName() const { return user().name; }
    int getPlayerHeadId() const { return user().photoId; }
    void setPlayerHeadId(int headId);
    /// The portrait's path; an id without one gives the fallback portrait.
    static std::string getPlayerHead(int headId);
    int getPlayerShowType() const { return city().showType; }
    void setPlayerShowType(int showType);
    std::pair<int, int> getWorldPosition() const { return {city().worldPositionX, city().worldPositionY}; }
    void setWorldPosition(int x, int y);
    int getMaxAttackNPCLvl() const { return city().npcMaxLvl; }
    void setMaxAttackNPCLvl(int level);

    // Level, energy, diamonds and reputation

    int getPlayerLevel() const { return user().level; }
    std::int64_t getPlayerExp() const { return user().exp; }
    int getPlayerMaxLevel() const;
    /// The experience it takes to leave the present level.
    std::int64_t getPlayerMaxExp() const;
    /// Raises `playerLvl` for each level gained, then `exp`.
    void addPlayerExp(std::int64_t amount);
    /// As the server states them; a level below 1 and a negative experience are ignored.
    void setPlayerLevel(int level);
    void setPlayerExp(std::int64_t exp);
    /// True from a level gained by experience until the level-up pop-up or a login clears it.
    bool getPlayerLvlDiff() const { return playerLvlDiff_; }
    void setPlayerLvlDiff(bool hasRisen) { playerLvlDiff_ = hasRisen; }

    int getPlayerEnergy() const { return user().pvePoint; }
    int getPlayerMaxEnergy() const { return GameCfg::PVE_POINT_LIMIT; }
    /// May pass the limit of the regeneration; never goes below 0 nor above the most that is held, whatever the amount.
    void addPlayerEnergy(std::int64_t amount);

    std::int64_t getDiamond() const { return user().gems; }
    /// Raises its event also for the same count; a negative count is ignored.
    void setDiamond(std::int64_t count);
    void reduceDiamond(std::int64_t amount);
    /// The last change, new minus old.
    std::optional<std::int64_t> getDiffDiamond() const { return diffDiamond_; }

    int getReputationLvl() const { return user().reputationLevel; }
    std::int64_t getReputationCurrentExp() const { return user().reputationExp; }
    int getReputationCurrentMaxExp() const;
    void addReputationExp(std::int64_t amount);
    /// Reputation is raised by hand up to the level where buildings stop, below the model's last level.
    bool isReputationAtLimit() const { return getReputationLvl() >= GameCfg::BUILDING_MAX_LEVEL; }

    int getVipLevel() const { return user().vipLevel; }

    // Command level and skills

    int getDominanceLevel() const { return user().dominanceLevel; }
    void setDominanceLevel(int level);
    int getMaxDominanceLvl() const;
    /// The price of an attempt at the next level, and the full value of its lucky meter; both 0 at the top.
    int getDominanceLevelUpDiamond() const;
    int getDominanceLucky() const;
    bool checkDominanceLevelupLevel() const { return getDominanceLevel() < getPlayerLevel(); }
    /// An attempt is left: below the player level and below the table's top, where the price and the lucky need are 0.
    bool canRaiseDominance() const {
        return checkDominanceLevelupLevel() && getDominanceLevel() < getMaxDominanceLvl();
    }
    int getDominanceLevelupBookNeed() const { return 1; }
    bool checkDominanceLevelupBookNeed() const { return getDominanceBook() >= getDominanceLevelupBookNeed(); }
    int getDominanceBook() const;
    /// The count is the server's, held at the most that the bag takes.
    void setDominanceBook(std::int64_t count);

    /// Aircraft per squad position: from the player level, from the command level, and in all.
    int getPlayerOwnPlane() const;
    int getDominanceExtraPlane() const;
    int getMaxAircraftCount() const;

    /// The skill chips held, and the diamonds that one costs.
    int getSkillPoint() const;
    int getSkillPointPrice() const;
    void reduceSkillPoint(int count);
    int getPlayerSkillNum() const { return GameCfg::MAX_SKILL_NUM; }
    int getPlayerSkillLevelByID(int id) const { return city().skillBox.levelOf(id); }
    int getSkillLevelupSkillPointNeedByID(int id) const { return city().skillBox.chipsForNextLevel(id); }
    bool checkSkillLevelupLevelByID(int id) const { return getPlayerSkillLevelByID(id) < getPlayerLevel(); }
    bool checkSkillLevelupSkillPointNeedByID(int id) const;
    /// Whether some skill could be raised now.
    bool judgeIsSkillUpgrade() const;
    void playerSkillLevelUp(int id);
    void playerSkillReset();
    int getSkillResetDiamondNum() const { return GameCfg::GET_RESERT_GEMS; }

    /// Empty for an id that is no skill. Without a level, the description is that of the present one.
    static std::string getPlayerSkillNameByID(int id);
    std::string getPlayerSkillDesByID(int id, std::optional<int> level = std::nullopt) const;
    /// An item's description; the second in the style of the item lists.
    static std::string getPropDescripe(PropSid sid);
    static std::string getPropDescripe2(PropSid sid);

    // Resources. Amounts, capacities and outputs are not rounded.

    double getResource(ResourceId resource) const { return city()[resource]; }
    double getGold() const { return city().money; }
    double getSteel() const { return city().steel; }
    double getOil() const { return city().oil; }
    double getSilicon() const { return city().aluminium; }
    double getTati() const { return city().titanium; }
    /// No capacity limits an addition.
    void addResource(ResourceId resource, double amount);
    /// Does nothing when the player holds less.
    void reduceResource(ResourceId resource, double amount);
    /// Takes a request's costs, with one event. A resource that is short drops to 0: diamonds paid for the rest.
    void deductResources(const ResourceCosts& costs);
    void setGold(double amount);
    /// As the server states them.
    void setResources(const protocol::ResourceState& state);

    /// The formulas over the city as it is now.
    CityRules cityRules() const;
    PlantYield getCapacityAndOutput(ResourceId resource) const { return cityRules().plants(resource); }
    double getMaxResourceCapacity(ResourceId resource) const { return cityRules().capacity(resource); }
    double getNoResCapacity() const { return cityRules().commonCapacity(); }
    double getProtectedCapacity() const { return cityRules().protectedCapacity(); }
    double getNoResOutput() const { return cityRules().commonOutput(); }
    /// Per minute, with every bonus.
    double getAllTrueOutput(ResourceId resource) const;
    /// The same with the boosts that run at that time.
    double getAllTrueOutput(ResourceId resource, Seconds at) const;

    // Buildings and queues

    /// 0 and None for an empty location.
    int getBuildingLvl(int location) const;
    BuildingKind getBuildingSid(int location) const;
    int getCenterBuildingLvl() const { return getBuildingLvl(fixedBldLocation::center); }
    /// The highest level among the buildings of a kind.
    int getBldLevelBySid(BuildingKind sid) const;
    /// For the places of the base; true for a plant slot, which has its own rule.
    bool getBuildingIsOpen(int location) const;
    /// Raises the level there and announces it, with the places that a new level of the command centre unlocks.
    void buildingLvlUp(int location);
    /// Puts the building there back to a lower level and announces it, as when the server cancelled an order that the
    /// client's own timer had already finished.
    void buildingLvlBackTo(int location, int level);
    /// The effective seconds of the next step of the building there.
    double getBuildingCurrentUpgradeTime(int location) const;
    /// The VIP level's build queues and those bought.
    int getBuildQueueAllCount() const;

    // Fight power

    /// Everything that applies to an aircraft kind, and one such aircraft with all of it.
    AircraftBonus getAircraftBonus(int sid) const;
    AircraftAttributes getAircraftAttributes(int sid) const;
    /// The rating of so many aircraft of a kind, or of a squad.
    double getAircraftFight(int sid, std::int64_t count = 1) const;
    double getTeamFight(const protocol::AircraftSlotList& squad) const;
    /// The strongest squad that the idle aircraft, or a pool, allow.
    protocol::AircraftSlotList getMaxFightTeam() const;
    protocol::AircraftSlotList getMaxFightTeam(const protocol::IdleAircrafts& pool) const;

    std::int64_t getPlayerFight() const { return city().fighting; }
    /// The last change, new minus old; none after a login.
    std::optional<std::int64_t> getFightDiff() const { return fightDiff_; }
    /// Recomputes the fight power and raises `fighting`, also when it stays the same.
    void setPlayerFightLogic(bool isLogin = false);

    /// Of the idle aircraft. A sid that is no aircraft reads 0 and takes nothing.
    std::int64_t getAircraftNumBySid(int sid) const;
    void addAircraftNum(int sid, std::int64_t count);

private:
    static UserInfo& user() { return UserInfo::get(); }
    static CityInfo& city() { return user().city; }
    FightValueOf fightValues() const;

    bool playerLvlDiff_ = false;
    std::optional<std::int64_t> diffDiamond_;
    std::optional<std::int64_t> fightDiff_;
};

}  // namespace morvask
