#pragma once

#include <string_view>

#include "engine/widgets/layout.h"

namespace morvask {

class InputBox;

/// Redeems a gift code; the server judges it, and its award is the player's as soon as the reply comes.
class ExchangePopWindow : public Layout {
public:
    static constexpr Size kSize{524, 180};

    /// Under its title, with a close button; a redeemed code closes it.
    static void show();
    /// The text of what is wrong with a code before it goes, or empty.
    static std::string_view check(std::string_view code);

    ExchangePopWindow() : Layout{kSize} {}

private:
    void init() override;
    void redeem();

    Handle<InputBox> input_;
};

}  // namespace morvask
