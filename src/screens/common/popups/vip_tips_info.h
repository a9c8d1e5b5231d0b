#pragma once

#include <array>

#include "ui/popups/mui_alter.h"

namespace morvask {

/// Explains, in up to three lines, a limit of the player's VIP level.
class VipTipsInfo : public Layout {
public:
    /// The text keys of what is used up, what the level allows, and how to get more.
    using Keys = std::array<std::string_view, 3>;

    /// Fills in the VIP level and its `limit`.
    static std::vector<std::string> linesOf(const Keys& keys, int limit);
    /// Shows the hint with a button that leads to the VIP window.
    static void show(const Keys& keys, int limit);

    explicit VipTipsInfo(const std::vector<std::string>& lines);
};

}  // namespace morvask
