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
    /// When the hint leads to the VIP window: on its button, or however it closes.
    enum class LeadsToVip { OnConfirm, HoweverClosed };

    /// Shows the hint with a button that leads to the VIP window.
    static void show(const Keys& keys, int limit, LeadsToVip leads = LeadsToVip::OnConfirm);

    explicit VipTipsInfo(const std::vector<std::string>& lines);
};

}  // namespace morvask
