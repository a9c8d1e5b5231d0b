#pragma once

#include "ui/popups/mui_pop.h"

/// The alliances' standard messages.
namespace morvask::MUIPop {

/// The relation chooser, with one button.
void AllianceSocialPopInfo(NodePtr layout, Callback<> confirm);
void FriendHasReachMax();
void EnemyHasReachMax();

}  // namespace morvask::MUIPop
