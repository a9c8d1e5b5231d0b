#pragma once

#include <span>

#include "engine/scene/node.h"

namespace morvask {

/// The root of a node tree, as large as the screen. The Director shows one at a time.
class Scene : public Node {
public:
    Scene();

protected:
    /// Leaves out the children that its frontmost child that covers the screen hides (`setCoversScreen`).
    void visit(Renderer& renderer, const DrawState& state) override;
    bool mayShow(const Node& child, const Renderer& renderer, const DrawState& state) const override;

private:
    /// The children that this frame leaves out, while it is drawn.
    std::span<const NodePtr> covered_;
};

}  // namespace morvask
