#pragma once

#include <string>

#include "devserver/player/player.h"

namespace morvask::test {

/// Names that players may give their commanders (at most twelve counted units): markup, quotes and Chinese, each of
/// which shows differently unless it is escaped before it meets markup.
inline constexpr const char* kTypedName = "<b>\"鹰\"&</b>";
inline constexpr const char* kOtherTypedName = "'雁'|9%<i>";

/// Gives the commander another name on the server, as naming the commander does; the next login shows it.
void renameCommander(const devserver::Player& player, const std::string& name);

}  // namespace morvask::test
