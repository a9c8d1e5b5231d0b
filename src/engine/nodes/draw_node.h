#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace morvask {

/// Lines and filled polygons in the node's own coordinates.
class DrawNode : public Node {
public:
    void drawSegment(Vec2 from, Vec2 to, double thickness, Color color);
    /// The outline may be concave and run either way round, but must not cross itself.
    void drawPolygon(std::span<const Vec2> outline, Color color);
    void clear() { shapes_.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Shape {
        std::vector<Vec2> triangles;
        Color color;
    };

    std::vector<Shape> shapes_;
};

}  // namespace morvask
