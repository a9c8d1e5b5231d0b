#pragma once

#include "ui/windows/route_table.h"

/// The alliance windows.
namespace morvask::routes {

/// The player's alliance, whose information the opener has fetched.
struct Alliance {};

/// The window of a player without an alliance. The list fetches its first page itself when none is held.
struct AllianceHasNot {
    static constexpr int kListTab = 1;
    static constexpr int kInvitationsTab = 2;
    static constexpr int kCreateTab = 3;

    int tab = kListTab;
};

/// The pop-up that promises an award for joining an alliance.
struct JoinAllianceOffer {};

}  // namespace morvask::routes
