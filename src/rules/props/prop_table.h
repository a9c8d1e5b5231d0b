#pragma once

#include "protocol/props/props_info.h"
#include "rules/resources/resource.h"

namespace morvask {

/// The items with a fixed role.
namespace propSid {
/// Starts the output buffs of all five resources.
inline constexpr PropSid kFullOutputBoost = 105;
inline constexpr PropSid kCommandBook = 200;
inline constexpr PropSid kSkillChip = 201;
inline constexpr PropSid kRelocation = 202;
inline constexpr PropSid kRandomRelocation = 203;
inline constexpr PropSid kDataCore = 204;
inline constexpr PropSid kBottleCap = 205;
inline constexpr PropSid kNormalFragment = 206;
inline constexpr PropSid kHighFragment = 207;
inline constexpr PropSid kMedal = 208;
inline constexpr PropSid kPartsComponent = 209;
inline constexpr PropSid kDoubleRechargeCard = 211;
inline constexpr PropSid kFirstBlueprint = 1001;
inline constexpr PropSid kLastBlueprint = 1036;
}  // namespace propSid

/// The buffs with a fixed role. Sids 1 to 5 raise the output of the resource with that id.
namespace buffSid {
inline constexpr int kMarchSpeed = 12;
inline constexpr int kShield = 13;
/// A city look's buff has the look's number.
inline constexpr int kFirstCityLook = 101;
inline constexpr int kLastCityLook = 104;
}  // namespace buffSid

inline constexpr int kStandardCityLook = 0;

enum class PropType { Other, Boost, Chest };

struct PropRow {
    PropSid propSid;
    /// The name's text key.
    std::string prop;
    PropType propType;
    /// The buff that it starts when it has a `time`; for a chest of one resource, that resource's id.
    int buffSid;
    std::string propIcon;
    std::string propDescription2;
    /// In diamonds.
    int price;
    /// The duration and the strength of its effect; 0 for none.
    Seconds time;
    int percent;
    /// What a chest holds.
    ResourceCosts resInfo;
    std::vector<protocol::AwardEntry> propsInfo;
    /// Whether the bag offers to use it.
    bool isDirectUse;
    /// The accessory that a blueprint makes.
    int makeAccessSid;

    /// The city look that using it puts on, if any.
    std::optional<int> cityLook() const;

    static PropRow fromJson(const Json& json);
};

extern template class Table<PropRow>;

inline const Table<PropRow> Prop_temp{"Prop_temp", &PropRow::propSid};

/// Items in the three groups of the bag and the shop.
struct PropLists {
    std::vector<PropSid> boosts;
    std::vector<PropSid> chests;
    std::vector<PropSid> others;

    /// The three, joined in that order.
    std::vector<PropSid> all() const;
};

/// What the item shop offers, in display order.
const PropLists& shopLists();

}  // namespace morvask
