#pragma once

#include "engine/scene/node.h"

namespace morvask {

/// The parts that the standard effect moves; any may be missing.
struct WindowParts {
    Handle<Node> topBorder;
    Handle<Node> bottomBorder;
    Handle<Node> container;
    Handle<Node> back;
};

/// The standard opening and closing of a window: the borders slide, the container grows and the back fades.
namespace WindowEffTemplate {

inline constexpr double kSeconds = 0.2;

void playOpenEffect(const WindowParts& parts, Callback<> onComplete);
void playColseEffect(const WindowParts& parts, Callback<> onComplete);

}  // namespace WindowEffTemplate

}  // namespace morvask
