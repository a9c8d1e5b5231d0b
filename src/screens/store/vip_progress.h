#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class BitmapLabel;
class Sprite;
class VipPointsBar;
class XMLLabel;

/// The player's VIP level with its emblem, the points bar, and the two lines on what the next level takes, hidden at
/// the top level. The VIP window's header and the store's VIP block show it, each at its own places.
class VipProgress {
public:
    /// From the block's top left.
    struct Places {
        Vec2 emblem;
        Vec2 bar;
        Vec2 hint;
        /// From the top of the first line to the top of the second.
        double hintSpacing = 0;
        double hintWidth = 0;
    };

    VipProgress(Node& block, const Places& places);

    void refresh();

private:
    Places places_;
    Handle<Sprite> emblem_;
    Handle<BitmapLabel> level_;
    Handle<VipPointsBar> bar_;
    Handle<XMLLabel> stillNeeded_;
    Handle<XMLLabel> hint_;
};

}  // namespace morvask
