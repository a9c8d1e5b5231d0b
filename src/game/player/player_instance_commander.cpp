// PlayerInstance: the command level, the skills, and the texts of skills and items.

#include "base/unit_conversion.h"
#include "game/player/player_instance.h"
#include "game/player/player_texts.h"
#include "game/props/props_info_mgr.h"
#include "rules/player/player_tables.h"
#include "rules/player/progression.h"
#include "services/game_utils.h"
#include "services/language.h"

#include <algorithm>

namespace morvask {

void PlayerInstance::setDominanceLevel(int level) {
    user().dominanceLevel = level;
    dispatchEvent(noticeMessage::dominanceLvl);
    // Runs after the level is stored, because the aircraft allowed per slot, and so the fight
    // power, are worked out from it.
    setPlayerFightLogic();
}

int PlayerInstance::getMaxDominanceLvl() const {
    // The number of rows serves as the highest level, which holds while the table has one row for
    // each level from 1 up.
    return Dominance_temp.size();
}

int PlayerInstance::getDominanceLevelUpDiamond() const {
    // A level's price stands in its own row, so the next row is read. At the highest level there
    // is none, and the 0 then means that no rise is left, not that it is free.
    const DominanceRow* next = Dominance_temp.find(getDominanceLevel() + 1);
    return next ? next->needDiamond : 0;
}

int PlayerInstance::getDominanceLucky() const {
    return dominanceLuckyNeed(getDominanceLevel());
}

int PlayerInstance::getDominanceBook() const {
    return PropsInfoMgr::get().getPlayerPropByID(propSid::kCommandBook);
}

void PlayerInstance::setDominanceBook(std::int64_t count) {
    // Held before it is narrowed: a count past an int's would come out as none.
    PropsInfoMgr::get().setPlayerPropByID(propSid::kCommandBook,
                                          static_cast<int>(std::clamp<std::int64_t>(count, 0, PropInfo::kMostHeld)));
    dispatchEvent(noticeMessage::dominanceNum);
}

int PlayerInstance::getPlayerOwnPlane() const {
    return User_temp.at(getPlayerLevel()).baseLeadTroopsNum;
}

int PlayerInstance::getDominanceExtraPlane() const {
    return dominanceExtraAircraft(getDominanceLevel());
}

// Combines the player level, the command level and the city's seniorDLevel. The squad and fight
// power calculations take their limit per slot from here, so a change to one of the three calls
// for a new fight power.
int PlayerInstance::getMaxAircraftCount() const {
    return maxAircraftPerSlot(getPlayerLevel(), getDominanceLevel(), city().seniorDLevel);
}

int PlayerInstance::getSkillPoint() const {
    return PropsInfoMgr::get().getPlayerPropByID(propSid::kSkillChip);
}

int PlayerInstance::getSkillPointPrice() const {
    return Prop_temp.at(propSid::kSkillChip).price;
}

void PlayerInstance::reduceSkillPoint(int count) {
    PropsInfoMgr::get().reducePlayerPropByID(propSid::kSkillChip, count);
}

bool PlayerInstance::checkSkillLevelupSkillPointNeedByID(int id) const {
    // Holding exactly the number needed is enough.
    return getSkillPoint() >= getSkillLevelupSkillPointNeedByID(id);
}

bool PlayerInstance::judgeIsSkillUpgrade() const {
    // Stops at the first skill that passes both tests. Diamonds that could stand in for missing
    // chips are not considered.
    return std::ranges::any_of(Skill_temp, [this](const SkillRow& skill) {
        return checkSkillLevelupLevelByID(skill.sid) && checkSkillLevelupSkillPointNeedByID(skill.sid);
    });
}

void PlayerInstance::playerSkillLevelUp(int id) {
    // A skill not yet in the box is created at 0 by the lookup and so comes out at level 1.
    ++city().skillBox.levels[id];
    dispatchEvent(noticeMessage::skillLvl);
    dispatchEvent(noticeMessage::skillLvl.of(id));
    setPlayerFightLogic();
}

void PlayerInstance::playerSkillReset() {
    // The box is emptied before the first event, so a listener that asks for a level already finds
    // it reset. The loop runs over the old levels, which it owns, and is not disturbed by what
    // listeners do to the box.
    for (const auto& [id, level] : std::exchange(city().skillBox.levels, {})) {
        if (level > 0) dispatchEvent(noticeMessage::skillLvl.of(id));
    }
    dispatchEvent(noticeMessage::skillReset);
    setPlayerFightLogic();
}

std::string PlayerInstance::getPlayerSkillNameByID(int id) {
    const SkillRow* skill = Skill_temp.find(id);
    return skill ? Language::get(skill->name) : std::string{};
}

std::string PlayerInstance::getPlayerSkillDesByID(int id, std::optional<int> level) const {
    const SkillRow* skill = Skill_temp.find(id);
    if (!skill) return {};
    // Without a level the text describes the present one; a caller can pass another, such as the
    // next. If the maximum is 80, level 80 is still described and 81 gives the text for the
    // maximum reached.
    const int bonus = level.value_or(getPlayerSkillLevelByID(id));
    return bonus > getPlayerMaxLevel() ? Language::get(texts::player::kMaxLevelReached)
                                       : Language::get(skill->desc, bonus);
}

std::string PlayerInstance::getPropDescripe(PropSid sid) {
    const PropRow& prop = Prop_temp.at(sid);
    const std::string& key = prop.propDescription2;
    const auto amount = [&](std::size_t i) {
        return UnitConversion::unitTrans2(static_cast<double>(prop.resInfo[i].amount));
    };

    // The order of the tests decides which numbers fill the text: contained items win over
    // resources, and resources over a duration. An item with neither contents nor time gets its
    // text without numbers, even if it has a percentage.
    if (!prop.propsInfo.empty()) return Language::get(key, prop.propsInfo.front().count);
    if (prop.resInfo.size() == 1) return Language::get(key, amount(0));
    // The second entry fills the text's first place and the first entry its second. Further
    // entries are not shown.
    if (prop.resInfo.size() > 1) return Language::get(key, amount(1), amount(0));
    if (prop.time == 0) return Language::get(key);
    const std::string duration = UnitConversion::handleTime(static_cast<double>(prop.time));
    return prop.percent != 0 ? Language::get(key, prop.percent, duration) : Language::get(key, duration);
}

std::string PlayerInstance::getPropDescripe2(PropSid sid) {
    return Language::get(texts::player::kDefault20Value, getPropDescripe(sid));
}

}  // namespace morvask
