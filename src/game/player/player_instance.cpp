/*
 * Writes changes into the shared UserInfo and then raises the matching notice, so listeners read
 * the new values. Gained experience is settled into a level and a remainder first, and the levels
 * are then climbed one by one. Every accepted player level also asks for a new fight power.
 */
#include "game/player/player_instance.h"

#include "game/icon_path.h"
#include "game/player/fight_power_hold.h"
#include "game/player/user_info_mgr.h"
#include "game/world/world_map_mgr.h"
#include "rules/player/player_tables.h"
#include "rules/player/progression.h"

namespace morvask {

void PlayerInstance::setPlayerHeadId(int headId) {
    user().photoId = headId;
    dispatchEvent(noticeMessage::headId);
}

std::string PlayerInstance::getPlayerHead(int headId) {
    const PlayerHeadRow* head = PlayerHeadIcon_temp.find(headId);
    // An unknown id falls back to the icon of entry 0.
    return iconPathOf(head ? head->icon : PlayerHeadIcon_temp.at(0).icon);
}

void PlayerInstance::setPlayerShowType(int showType) {
    city().showType = showType;
    // The city's own map node is refreshed before the notice goes out.
    WorldMapMgr::get().updateNodesDataForced({{city().worldPositionX, city().worldPositionY}});
    dispatchEvent(noticeMessage::showType);
}

void PlayerInstance::setWorldPosition(int x, int y) {
    city().worldPositionX = x;
    city().worldPositionY = y;
    dispatchEvent(noticeMessage::changeWorldPositon, x, y);
}

void PlayerInstance::setMaxAttackNPCLvl(int level) {
    city().npcMaxLvl = level;
    dispatchEvent(noticeMessage::maxAttackNPC);
}

int PlayerInstance::getPlayerMaxLevel() const {
    return topPlayerLevel();
}

std::int64_t PlayerInstance::getPlayerMaxExp() const {
    return User_temp.at(user().level).toNextExp;
}

void PlayerInstance::addPlayerExp(std::int64_t amount) {
    const LevelProgress reached = settlePlayerLevel({user().level, user().exp + amount});
    // Stored before the levels rise, so a `playerLvl` listener already reads the remainder and not
    // the old experience.
    user().exp = reached.points;
    // Each level is told, and the fight power that the levels change is computed once for all of them.
    FightPowerHold::around([this, &reached] {
        // Going from level 5 to 8 raises `playerLvl` for 6, 7 and 8. The loop relies on
        // `setPlayerLevel` accepting each step, so the settled level must not pass the table's
        // top.
        while (user().level < reached.level) {
            // Set before the notice, and not in `setPlayerLevel`, so a level stated by the server
            // leaves the flag alone.
            playerLvlDiff_ = true;
            setPlayerLevel(user().level + 1);
        }
    });
    dispatchEvent(noticeMessage::exp);
}

void PlayerInstance::setPlayerLevel(int level) {
    // A level past the table's last would leave every later look at the level's figures failing.
    if (level <= 0 || level > topPlayerLevel()) return;
    user().level = level;
    dispatchEvent(noticeMessage::playerLvl);
    // The level sets how many aircraft a squad takes.
    setPlayerFightLogic();
}

void PlayerInstance::setPlayerExp(std::int64_t exp) {
    if (exp < 0) return;
    user().exp = exp;
    dispatchEvent(noticeMessage::exp);
}

// A negative amount takes energy away: 10 held and an amount of -25 leave 0.
void PlayerInstance::addPlayerEnergy(std::int64_t amount) {
    // Summed in 64 bits: an award or a count from the server may lie near the largest int.
    user().pvePoint = static_cast<int>(std::clamp<std::int64_t>(user().pvePoint + amount, 0, kMostEnergy));
    UserInfoMgr::get().localNotiCheck_pvePoint();
    dispatchEvent(noticeMessage::energy);
}

void PlayerInstance::setDiamond(std::int64_t count) {
    if (count < 0) return;
    // The exchange stores the new count and yields the old one: going from 100 to 80 records -20.
    diffDiamond_ = count - std::exchange(user().gems, count);
    dispatchEvent(noticeMessage::diamond);
}

void PlayerInstance::reduceDiamond(std::int64_t amount) {
    // Taking 50 from 30 leaves 0 and records -30. An amount of 0 is skipped, as it would raise the
    // event and overwrite the last difference.
    if (amount != 0) setDiamond(std::max<std::int64_t>(0, user().gems - amount));
}

int PlayerInstance::getReputationCurrentMaxExp() const {
    return reputationNeed(user().reputationLevel);
}

void PlayerInstance::addReputationExp(std::int64_t amount) {
    const LevelProgress reached = settleReputation({user().reputationLevel, user().reputationExp + amount});
    user().reputationExp = reached.points;
    // Each level gained has its own notice. Unlike a player level, it asks for no new fight power
    // here.
    while (user().reputationLevel < reached.level) {
        ++user().reputationLevel;
        dispatchEvent(noticeMessage::reputationLevel);
    }
    dispatchEvent(noticeMessage::reputationExp);
}

}  // namespace morvask
