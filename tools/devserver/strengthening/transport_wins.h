#pragma once

#include "devserver/context.h"

namespace morvask::devserver {

/// Sets the player's wins of a transport line today, as a seed or a test would have them.
void setTransportWinsToday(Context context, int lineId, int wins);

}  // namespace morvask::devserver
