#pragma once

namespace morvask {

class S2CDataUpdate;

/// The pushes about the player, the city's economy, items, buffs, honour and the daily counters.
void registerPlayerPushes(S2CDataUpdate& pushes);

}  // namespace morvask
