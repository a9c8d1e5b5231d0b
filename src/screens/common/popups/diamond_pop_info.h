#pragma once

#include "game/states/setting_states.h"
#include "ui/popups/mui_alter.h"

namespace morvask {

/// A price, with a box that switches the question off.
class DiamondPopInfo : public Layout {
public:
    explicit DiamondPopInfo(const std::string& info);

    /// Whether the box is ticked.
    bool judge() const { return judge_; }

private:
    bool judge_ = false;
};

/// Asks before diamonds are spent, and runs `action` on a yes. When the player has switched off the question for this
/// kind of action, a bit of SetPayState, it runs at once and the result is empty.
///
///     askPrice(SetPayState::CLOSE_BUILD_SPEED, Language::get(texts::buildings::kSpendFinish, price),
///              {this, &Row::speedUp});
Handle<MUIAlter> askPrice(std::uint32_t kind, const std::string& question, Callback<> action);

}  // namespace morvask
