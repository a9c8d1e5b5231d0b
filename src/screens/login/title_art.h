#pragma once

#include "engine/widgets/layout.h"
#include "ui/res/res_item.h"

namespace morvask {

/// The title picture with its logo, lights and drifting clouds. It is as tall as the taller design and hangs from the
/// top of the screen.
class TitleArt : public Layout {
public:
    /// What it and the loading scene are drawn from; load it first.
    static ResList resources();

private:
    void init() override;
    void playLoadingEff();
    void playCloud();
    /// `place` is measured from the picture's top left corner.
    void addLight(NodePtr light, Vec2 place, bool isMirrored = false);
};

}  // namespace morvask
