#include "devserver/seeds.h"
#include "devserver/store/purchases.h"

namespace morvask::devserver::seed {

namespace {

/// A few of each kind that the bag sorts, and one of each item with a road of its own.
constexpr std::pair<PropSid, int> kStock[] = {
    {100, 3},
    {105, 2},
    {106, 5},
    {113, 1},
    {1, 10},
    {6, 4},
    {210, 2},
    {302, 3},
    {201, 20},
    {204, 30},
    {propSid::kRelocation, 2},
    {propSid::kRandomRelocation, 3},
    {propSid::kDoubleRechargeCard, 2},
};

constexpr int kVipLevel = 3;
constexpr int kVipPoints = 120;
/// The first diamond pack's bonus has been had, so the double-recharge card has a pack to give it back to.
constexpr int kPackBought = 1;

}  // namespace

/// The built-up player's bag has every kind of item, its VIP level is under way, and one pack's first-purchase bonus
/// is spent.
void store(const Player& player) {
    for (const auto& [sid, count] : kStock) player.addProps(sid, count);
    player.profile().vipLevel = kVipLevel;
    player.profile().vipPoint = kVipPoints;
    const auto pack = std::ranges::find(kProducts, kPackBought, &ProductRow::sid);
    if (pack != kProducts.end()) player.states().setBits(protocol::StateKey::FirstPurchases, pack->bit());
}

}  // namespace morvask::devserver::seed
