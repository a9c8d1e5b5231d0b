#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace morvask {

/// Shows its children only where a stencil node draws, or, inverted, only where it does not. Touches are not clipped.
/// For a plain rectangle, a clipping Layout is cheaper.
class ClippingNode : public Node {
public:
    /// The stencil is placed in this node's coordinates. It is no child: it is never seen and runs no actions.
    explicit ClippingNode(NodePtr stencil) : stencil_{std::move(stencil)} {}

    void setInverted(bool inverted) { inverted_ = inverted; }
    /// The stencil counts where its alpha, from 0 to 1, exceeds this. At the default of 1 its shapes count whole.
    void setAlphaThreshold(double threshold) { alphaThreshold_ = threshold; }

protected:
    void visit(Renderer& renderer, const DrawState& state) override {
        renderer.pushStencil([&] { stencil_->render(renderer, {state.transform}); }, inverted_, alphaThreshold_);
        Node::visit(renderer, state);
        renderer.popClip();
    }

private:
    NodePtr stencil_;
    bool inverted_ = false;
    double alphaThreshold_ = 1;
};

}  // namespace morvask
