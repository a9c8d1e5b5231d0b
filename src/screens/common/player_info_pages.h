#pragma once

#include <functional>

#include "base/geometry.h"
#include "engine/scene/node.h"

/// The pages of the commander's window that other features make. The social feature registers the page of
/// `routes::PlayerInfo::kSocialTab` (the friends and the black list); the profile window asks for it.
namespace morvask::player_info_pages {

/// Makes a page that fills `size`, the area under the window's tabs.
using PageMaker = std::function<NodePtr(Size)>;

/// Replaces an earlier one; an empty `maker` takes it back.
void setSocialPage(PageMaker maker);

/// Whether a feature has registered the page.
bool hasSocialPage();

/// Null, with an error in the log, while no feature has registered the page.
NodePtr makeSocialPage(Size size);

}  // namespace morvask::player_info_pages
