#include "screens/common/guide/guide_hollow_mask.h"

#include "base/log.h"

namespace morvask {

namespace {

HollowMask::Polygon openingAround(const Rect& box, HollowMask::Polygon offsets) {
    if (offsets.empty()) return {box.origin(), {box.x, box.top()}, {box.right(), box.top()}, {box.right(), box.y}};
    for (Vec2& point : offsets) point += box.centre();
    return offsets;
}

}  // namespace

void GuideHollowMask::showAreas(std::vector<Polygon> areas) {
    stopAction(hollowAct_);
    setHollowAreas(std::move(areas));
}

void GuideHollowMask::hollowTriggerObj(Handle<Node> control, GuidePointer pointer) {
    control_ = std::move(control);
    pointer_ = std::move(pointer);
    stopAction(hollowAct_);
    hollowAct_ = interval({this, &GuideHollowMask::follow}, 0);
}

void GuideHollowMask::follow() {
    if (!control_ || !control_->getParent()) {
        stopAction(hollowAct_);
        logError("GuideErr", "the control that the guide points at is gone");
        return;
    }
    std::vector<Polygon> areas{openingAround(control_->getWorldBox(), pointer_.offsetPts)};
    if (areas != getHollowAreas()) setHollowAreas(std::move(areas));
}

}  // namespace morvask
