/*
 * Keeps small marks of the player's progress: days, counts and bit masks. Setters store the new
 * value before raising their event, so listeners already read it. The recharge tiers also depend
 * on the build, whose SDK and platform select the price table.
 */
#include "game/states/mark_states.h"

#include "base/unit_conversion.h"
#include "platform/deployment.h"
#include "rules/activities/activity_rules.h"
#include "rules/buildings/building_tables.h"
#include "rules/props/prop_table.h"
#include "services/language.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace morvask {
namespace {

/// The prices of the recharge tiers.
struct RechargeTiers {
    // The language text that the price is filled into.
    std::string_view priceKey;
    std::array<double, 3> prices;
};

constexpr RechargeTiers kOverseasTiers{"uc1045", {0.99, 14.99, 49.99}};
constexpr RechargeTiers kAndroidTiers{"uc1044", {6, 98, 198}};
constexpr RechargeTiers kAppStoreTiers{"uc1044", {6, 98, 328}};

const RechargeTiers& rechargeTiers() {
    // The SDK is asked before the platform, so this publisher's build uses the overseas prices on
    // Android as well.
    if (CUR_SDK() == SDKType::PLATFORM_TAVRIX) return kOverseasTiers;
    return curPlatform() == TargetPlatform::Android ? kAndroidTiers : kAppStoreTiers;
}

}  // namespace

bool DayMark::isAvailableToday() const {
    return value() != UnitConversion::getYday();
}

void DayMark::markToday() {
    setValue(UnitConversion::getYday());
    // A mark made without an event changes silently.
    if (changed_) dispatchEvent(*changed_);
}

int LuckyLotteryState::getBuyGems() {
    return Prop_temp.at(propSid::kBottleCap).price;
}

void BuildQueueNumState::setBuildQueueNum(std::int64_t count) {
    // Limits a 64-bit count to the `int` range: 3000000000 is stored as 2147483647.
    setValue(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    dispatchEvent(EVT_BUY_BUILD_QUEUE_REFRESH);
}

bool BuildQueueNumState::judgeIsBuy() const {
    return value() < std::ssize(kBuildQueuePrices);
}

int BuildQueueNumState::getCost() const {
    // The count of queues bought is the index of the next price. Once all are bought, the last
    // price is returned instead of reading past the end.
    return kBuildQueuePrices[std::min(static_cast<std::size_t>(value()), kBuildQueuePrices.size() - 1)];
}

void DominanceLuckyState::setDominanceLucky(int lucky) {
    setValue(lucky);
    dispatchEvent(CHANGE);
}

void JoinAllianceAward::setReceiveState() {
    setValue(1);
    dispatchEvent(RECEIVE);
}

void ThreePurchaseState::setTypeValue(std::uint32_t packMask) {
    setBits(packMask, true);
    dispatchEvent(EVT_THREE_PURCHASE_COMPLETE);
}

std::uint32_t ReChargeState::tierBit(int tier) {
    // Checked before the shift, which is undefined for a negative or too large count. Tier 2 gives
    // 1 << 2 = 4.
    if (tier < 0 || tier >= kTiers) throw std::out_of_range{"no such recharge tier"};
    return 1U << tier;
}

void ReChargeState::setValue(int tier) {
    setBits(tierBit(tier), true);
    dispatchEvent(EVT_RECHARGE_STATE_RESOURCE);
}

int ReChargeState::getCurSdkType() {
    // Compares addresses, which works because `rechargeTiers` returns one of the constants
    // themselves. Overseas and App Store builds both give 1.
    return &rechargeTiers() == &kAndroidTiers ? 0 : 1;
}

std::string ReChargeState::getCurSdkStringValue(int tier) {
    return Language::get(rechargeTiers().priceKey, rechargeTiers().prices.at(static_cast<std::size_t>(tier)));
}

bool ReChargeState::judgeIsGet(std::uint32_t rechargeMark, int tier) {
    return earnsRechargeTier(rechargeMark, getCurSdkType(), tier);
}

}  // namespace morvask
