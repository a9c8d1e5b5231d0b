#pragma once

#include <string>

#include "ui/hollow_mask.h"

namespace morvask {

/// How a step points at a control. Offsets run from the control's centre.
struct GuidePointer {
    struct Circle {
        Vec2 offset;
        double scale = 1;
    };

    /// The opening; without points it is the control's box.
    HollowMask::Polygon offsetPts;
    /// Without them the arrow points at the control's top or bottom edge.
    std::optional<Vec2> arrowOffset;
    std::optional<Vec2> arrowCenterOffset;
    /// Shown beside the arrow, unless it is blank.
    std::string floatTipText;
    std::optional<Circle> circleInfo;
};

/// The guide's veil. Its opening can follow a control.
class GuideHollowMask : public HollowMask {
public:
    /// Stops following, and shows these openings.
    void showAreas(std::vector<Polygon> areas);
    /// Keeps the opening on the control, from the next frame on. When the control goes, the opening stays as it is.
    void hollowTriggerObj(Handle<Node> control, GuidePointer pointer);

private:
    void follow();

    Handle<Node> control_;
    GuidePointer pointer_;
    ActionId hollowAct_{};
};

}  // namespace morvask
