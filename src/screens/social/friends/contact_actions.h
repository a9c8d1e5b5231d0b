#pragma once

#include <string>

#include "base/id.h"

namespace morvask::contacts {

enum class SocialList { Friends, BlackList };

/// Asks first; then, when the list still has room, adds the player and says so. A full list is told and nothing is
/// sent; a refusal shows its reason. The answer is carried out also when the asking view has gone meanwhile.
void askToAdd(SocialList list, PlayerId id, const std::string& name);
/// Asks first; then takes the player off the list and says so.
void askToRemove(SocialList list, PlayerId id, const std::string& name);

}  // namespace morvask::contacts
