#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/nodes/color_layer.h"
#include "engine/nodes/draw_node.h"

namespace morvask {

/// Dims the screen but for some holes. It swallows every touch that does not begin in a hole.
class HollowMask : public Node, public TouchTarget {
public:
    using Polygon = std::vector<Vec2>;

    explicit HollowMask(std::vector<Polygon> hollowAreas = {});

    /// In the mask's coordinates. A hole's left and lower edges belong to it, the others do not.
    void setHollowAreas(std::vector<Polygon> areas);
    const std::vector<Polygon>& getHollowAreas() const { return hollowAreas_; }

    /// Black, and 80 of 255, by default.
    void setMaskColor(Color color) { uiMask_->setColor(color); }
    Color getMaskColor() const { return uiMask_->getColor(); }
    void setMaskOpacity(int opacity) { uiMask_->setOpacity(opacity); }
    /// Whether a touch there goes through an opening.
    bool isInHole(Vec2 screenPoint) const;
    int getMaskOpacity() const { return uiMask_->getOpacity(); }

protected:
    /// Every touch comes here; only one that did not go through a hole comes to the other hooks.
    virtual void onTouchBegan(bool /*isThrough*/, Vec2 /*screenPoint*/) {}
    virtual void onTouchMoved(Vec2 /*screenPoint*/) {}
    virtual void onTouchEnded(Vec2 /*screenPoint*/) {}
    virtual void onTouchCanceled(Vec2 /*screenPoint*/) {}

private:
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { onTouchMoved(touch.location); }
    void touchEnded(const Touch& touch) override { onTouchEnded(touch.location); }
    void touchCancelled(const Touch& touch) override { onTouchCanceled(touch.location); }
    bool wheelTurned(Vec2 point, double /*notches*/) override { return !isInHole(point); }

    std::vector<Polygon> hollowAreas_;
    Handle<DrawNode> uiHollow_;
    Handle<ColorLayer> uiMask_;
};

}  // namespace morvask
