#pragma once

#include "devserver/alliance/alliance.h"

// What the computer players do in alliances, so that one human alone can try all of it.
namespace morvask::devserver {

/// Puts some of a new world's players into alliances, and lets some more apply to them.
void createComputerAlliances(Context world);

/// The computer alliances' declarations and notices, as their leaders write them for a world of players of that
/// language. A new world's are in English.
void writeComputerAlliancesIn(Context world, int languageId);

/// A computer leader takes the player's application after a moment, if there is room.
void answerApplications(Context player);

/// Two computer alliances invite a human who has just logged in for the first time.
void inviteNewcomer(Context player);

/// A few computer players without an alliance apply to this one.
void attractApplicants(Context context, const Alliance& alliance);

}  // namespace morvask::devserver
