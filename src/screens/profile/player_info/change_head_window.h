#pragma once

#include <array>

#include "engine/widgets/layout.h"
#include "rules/player/player_tables.h"

namespace morvask {

class ImageView;

/// Picks one of the eight heads, the higher ones from a VIP level on, and changes to it for diamonds.
class ChangeHeadWindow : public Layout {
public:
    /// Untitled; a touch beside its controls closes it.
    static void show();

    /// Whether the head is open at the VIP level of the moment, and the level it needs.
    static std::pair<bool, int> checkHeadOpen(int head);

    int currentChoose() const { return currentChoose_; }

private:
    void init() override;
    void onHeadClickEvent(int head);
    void onChangeHeadEvent();
    void markChosen();
    void close();

    std::array<Handle<ImageView>, kLastPickableHead> headContainer_;
    int currentChoose_ = 0;
};

}  // namespace morvask
