#pragma once

namespace morvask {

class RouteTable;

/// Binds the ways into the store, the VIP window and the bag.
void bindStoreRoutes(RouteTable& table);

/// Readies, before the store first opens, the glyphs of its texts as far as they are known without its goods, which
/// its first frame would otherwise rasterise: a store window is made, not shown, and dropped.
void prepareStoreWindow();

}  // namespace morvask
