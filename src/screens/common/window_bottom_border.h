/*
 * Lays one corner picture twice along the bottom of a strip as wide as the screen, mirrored on the
 * right, since the picture is drawn for the left.
 */
#pragma once

#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "engine/widgets/layout.h"

namespace morvask {

/// The two ornaments in a window's bottom corners.
class WindowBottomBorder : public Layout {
public:
    WindowBottomBorder() : Layout{{visibleSize().width, kHeight}} {
        for (const H side : {H::Left, H::Right}) {
            const auto corner = add<Sprite>("borderLeftBottom.png");
            corner->setFlippedX(side == H::Right);
            REL::toParent(side, V::Bottom, corner);
        }
    }

private:
    static constexpr double kHeight = 136;
};

}  // namespace morvask
