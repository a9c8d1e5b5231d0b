#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class Button;

/// Gains reputation by hand: once a day for free, and after that for diamonds as often as the player likes.
class ReputationAdd : public Layout {
public:
    static constexpr Size kSize{524, 180};

    /// Under a title, with a close button.
    static void show();

    ReputationAdd() : Layout{kSize} {}

    /// Which of the two buttons acts now.
    void setData();

private:
    void init() override;
    void addRow(double y, int amount, const Handle<Button>& button);
    void takeFree();
    void buy();

    Handle<Button> free_;
    Handle<Button> paid_;
};

}  // namespace morvask
