#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/alignment.h"
#include "engine/scene/node.h"

/// Small things that many screens show.
namespace morvask::CommonMethod {

struct NameAndLevel {
    std::string name;
    std::optional<std::string> level;
};

/// Splits the server's name of a resource point: "oil_mine.17".
NameAndLevel getCharFromStr(std::string_view text);
/// What the player reads for a resource point's name; any other name stays as it is.
std::string getRealText(std::string_view name);

/// Floats the last change of the diamond count down from the screen's left or right top corner.
void diamondEff(H side);
/// Shows the last change of the fight power, if there was one, in place of an effect that is still running.
void fightRefresh();

/// A red stroke through a box of this size around the node's position; centre it on an old price.
NodePtr drawLine(double width, double height);

}  // namespace morvask::CommonMethod
