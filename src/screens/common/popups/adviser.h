#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// The advisers who speak in the pop-ups; the rest of their layouts come from ui/popups/popup_parts.h.
namespace morvask::popup {

/// An adviser's bust at half size, 194 by 200. Places are in the parent's coordinates.
void addAdviser(Node& parent, std::string_view name, Vec2 bottomLeft, bool isMirrored = false);

}  // namespace morvask::popup
