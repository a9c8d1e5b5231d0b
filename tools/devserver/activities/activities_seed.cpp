#include "base/calendar.h"
#include "devserver/activities/progress.h"
#include "devserver/seeds.h"
#include "devserver/store/purchases.h"
#include "rules/activities/activity_rules.h"
#include "rules/props/prop_table.h"

namespace morvask::devserver::seed {

namespace {

using protocol::StateKey;

/// Days since the account was made: the first five opening gifts are due.
constexpr int kAccountDays = 4;
constexpr int kBottleCaps = 3;
/// The first and the fourth diamond pack, which reach the first top-up's first tier on every build and one more.
constexpr std::uint32_t kPacksBought = claimBit(0) | claimBit(3);
constexpr int kRechargedGems = 700;
constexpr int kAttacks = 12;

/// Claims a tier of a round: its bit in the subject's mask.
void claimTier(Context player, int sid, int subject, int tier) {
    devserver::tallyOf(player, sid).claimed.setBits(subject, claimBit(tier));
}

}  // namespace

/// The built-up player has taken some of every activity's awards and left others to take: claimed rows stand before
/// claimable ones and locked ones after them. The growth plan waits to be bought, at VIP 3 with the diamonds for it.
void activities(const Player& player) {
    protocol::PermanentStateList& states = player.states();
    // Level 38: the packages of levels 5 to 15 are claimed, those up to 35 wait.
    states.setBits(StateKey::LevelGifts, claimBit(0) | claimBit(1) | claimBit(2));
    player.profile().createTime -= kAccountDays * kSecondsPerDay;
    states.setBits(StateKey::OpeningGifts, claimBit(0) | claimBit(1));
    player.addProps(propSid::kBottleCap, kBottleCaps);

    const Context context = player.context();
    context.state<Purchases>().diamondPacks |= kPacksBought;
    states.setBits(StateKey::RechargeAwards, claimBit(0));

    // Only the rounds that are open count.
    countRecharge(context, kRechargedGems);
    for (int attack = 0; attack < kAttacks; ++attack) countAttack(context);
    countCollected(context, {{ResourceId::Money, 25'000'000},
                             {ResourceId::Steel, 6'000'000},
                             {ResourceId::Oil, 1'500},
                             {ResourceId::Titanium, 4'999'999}});
    countProduced(context, 1, 80);
    countProduced(context, 2, 40);
    const auto isOpen = [&](int sid) { return findRound(context, sid) != nullptr; };
    if (isOpen(sidOf(ActivityKind::CumulativeRecharge)))
        claimTier(context, sidOf(ActivityKind::CumulativeRecharge), 0, 0);
    if (isOpen(sidOf(ActivityKind::GameOfWar))) claimTier(context, sidOf(ActivityKind::GameOfWar), 0, 0);
    if (isOpen(sidOf(ActivityKind::CollectResource)))
        claimTier(context, sidOf(ActivityKind::CollectResource), static_cast<int>(ResourceId::Money), 0);
}

}  // namespace morvask::devserver::seed
