#pragma once

#include "engine/scene/node.h"

namespace morvask {

/// The root of a node tree, as large as the screen. The Director shows one at a time.
class Scene : public Node {
public:
    Scene();
};

}  // namespace morvask
