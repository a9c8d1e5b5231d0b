/*
 * Finds the frontmost visible child that covers the screen before drawing, and has `mayShow` turn
 * away the children behind it.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace morvask {

Scene::Scene() {
    setContentSize(visibleSize());
}

void Scene::visit(Renderer& renderer, const DrawState& state) {
    const std::vector<NodePtr>& children = getChildren();
    const auto cover = std::find_if(children.rbegin(), children.rend(),
                                    [](const NodePtr& child) { return child->isVisible() && child->coversScreen(); });
    // `base()` points one past the cover, so the span ends one step back: if B covers in A, B, C,
    // it holds A. Without a cover it is empty.
    covered_ = {children.begin(), cover.base() == children.begin() ? children.begin() : std::prev(cover.base())};
    Node::visit(renderer, state);
    // The span points into the child list and must not outlast the drawing.
    covered_ = {};
}

bool Scene::mayShow(const Node& child, const Renderer& /*renderer*/, const DrawState& /*state*/) const {
    return std::ranges::none_of(covered_, [&child](const NodePtr& hidden) { return hidden.get() == &child; });
}

}  // namespace morvask
