#include <algorithm>
#include <array>

#include "devserver/seeds.h"
#include "rules/campaign/campaign_progress.h"

namespace morvask::devserver::seed {
namespace {

/// The battles the built-up player has won, in order: about two for each of its levels, as the computer players have.
constexpr int kBattlesWon = 70;
/// Its stars, battle after battle: mostly all three, now and then fewer.
constexpr std::array<int, 5> kStars{3, 3, 2, 3, 1};

}  // namespace

/// The built-up player's campaign: the first chapters won, some battles with fewer than three stars, the chapter it
/// has reached begun, and the star boxes left to claim.
void campaign(const Player& player) {
    const int won = std::min(kBattlesWon, static_cast<int>(Battle_temp.size()));
    for (int sid = 1; sid <= won; ++sid)
        campaign::setBattleFinished(player.record().battlesInfo, sid,
                                    kStars[static_cast<std::size_t>(sid) % kStars.size()]);
}

}  // namespace morvask::devserver::seed
