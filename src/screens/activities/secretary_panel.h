#pragma once

#include "engine/widgets/image_view.h"

namespace morvask::activities {

/// The panel across the top of an activity window, and the gap above and below it.
inline constexpr Size kTopPanel{620, 200};
inline constexpr double kTopGap = 6;

/// Adds the top panel to the window, with the secretary standing at its lower right, turned towards its text.
Handle<ImageView> addSecretaryPanel(Node& window);

}  // namespace morvask::activities
