#pragma once

#include "engine/widgets/scroll_view.h"

namespace morvask {

/// Lays out all that is in `view`, tiles of one size anchored at their centres, in as many centred columns as fit.
void layOutTiles(ScrollView& view, Size gap);

}  // namespace morvask
