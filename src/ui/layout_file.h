#pragma once

#include <memory>
#include <string>

#include "engine/widgets/layout.h"

namespace morvask {

class Json;

/// Builds the nodes that a layout file describes (docs/screens.md); its root is a layout. Reach the parts with
/// `root->child<T>(name)`. A file that is missing or malformed throws an error that names it.
std::shared_ptr<Layout> loadLayout(const std::string& path);

/// The same from a description at hand.
std::shared_ptr<Layout> buildLayout(const Json& description);

}  // namespace morvask
