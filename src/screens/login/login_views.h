#pragma once

#include "engine/scene/node.h"

namespace morvask {

/// The login view of this build: the game's own accounts, or its store's.
NodePtr makeLoginView();

}  // namespace morvask
