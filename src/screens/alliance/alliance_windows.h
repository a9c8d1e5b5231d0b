#pragma once

#include "screens/common/tabbed_window.h"

namespace morvask {

/// The alliance window of a player without one: the list of alliances, the invitations received, and founding one.
/// Once the player belongs to an alliance it puts the member window in its place.
class AllianceHasNotWindow : public TabbedWindow {
public:
    static constexpr int kListTab = 1;
    static constexpr int kInvitationsTab = 2;
    static constexpr int kCreateTab = 3;

    /// Any tab but the list and the invitations is the founding tab.
    explicit AllianceHasNotWindow(int tab = kListTab);

    /// Fetches the own alliance's record, then becomes the member window; a refusal leaves this window as it is.
    void becomeMember();

private:
    void init() override;
    void onEnter() override;
    void joined();
    void reset();

    int switchButtonIndex_;
    bool joinHeard_ = false;
};

/// The alliance window of a member: the alliance's information, its members, and the alliance list with leaving.
/// It closes where it stands when the player is expelled, or found without an alliance after a login.
class AllianceWindow : public TabbedWindow {
public:
    static constexpr int kInformationTab = 1;
    static constexpr int kMembersTab = 2;
    static constexpr int kOtherTab = 3;

    /// On the game's window background, as the tab strip's pages are: without it the row of tabs would stand on black
    /// at its right end.
    AllianceWindow() : TabbedWindow{"AllianceWindow", 1} {}

private:
    void init() override;
    void onEnter() override;
    void reset();
};

/// Opened by nothing: donations are made in the science window's rows.
class AllianceDonationWindow : public AbstractWindow {
public:
    AllianceDonationWindow() : AbstractWindow{"AllianceDonationWindow", 1} {}

private:
    void init() override;
};

}  // namespace morvask
