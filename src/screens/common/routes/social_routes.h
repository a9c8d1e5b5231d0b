#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/route_table.h"

/// Chat, mail, player cards, reports and leaderboards.
namespace morvask::routes {

struct Chat {
    static constexpr int kWorldTab = 1;
    static constexpr int kAllianceTab = 2;
    static constexpr int kPrivateTab = 3;

    int tab = kWorldTab;
    /// On `kPrivateTab`, the name the line goes to.
    std::string privateTarget;
};

/// The mailbox.
struct Mail {};

/// The mail editor, addressed to a player.
struct MailTo {
    std::string playerName;
};

/// The mail editor, addressed to the player's whole alliance.
struct AllianceMail {};

/// The leaderboards; the opener has fetched the first page of the power board.
struct Rank {
    static constexpr int kPowerTab = 1;
    static constexpr int kCampaignTab = 2;
    static constexpr int kHonourTab = 3;

    int tab = kPowerTab;
};

/// The card of a player. Following it fetches the card, then shows it; a failed fetch shows nothing.
struct PlayerCard {
    PlayerId playerId;
    /// As the opener knows it.
    std::string name;
};

/// The report of one of the player's arena fights, held by the arena model. A record that the model does not hold,
/// or no longer holds when its report comes, opens nothing and says so.
struct ArenaReport {
    std::int64_t recordId = 0;
};

}  // namespace morvask::routes
