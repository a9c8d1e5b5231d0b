#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace morvask {

/// A rectangle filled with one colour, which the node's own colour and opacity multiply. It takes no touches.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color fill, Size size = {}) : fill_{fill} { setContentSize(size); }

    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        renderer.fillRect(state, {{}, getContentSize()}, fill_);
    }

private:
    Color fill_;
};

}  // namespace morvask
