#include "devserver/seeds.h"

namespace morvask::devserver {

void placeBuilding(const Player& player, int location, BuildingKind sid, int level) {
    const BuildingId freeId{static_cast<std::int64_t>(player.buildings().size()) + 1};
    player.buildings().try_emplace(location, protocol::BuildingInfo{sid, freeId, 0, location}).first->second.level =
        level;
}

namespace seed {

/// Every kind of building, below its top level so that each can still be upgraded, and a plant on every slot that the
/// command centre has opened but `kUnbuiltPlot`: iron, oil and silicon plants in turn, and titanium plants on the
/// titanium slots.
void buildings(const Player& player) {
    namespace at = fixedBldLocation;
    placeBuilding(player, at::center, BuildingKind::CommandCentre, 20);
    placeBuilding(player, at::planeTwo, BuildingKind::Hangar, 15);
    placeBuilding(player, at::study, BuildingKind::ResearchCentre, 15);
    placeBuilding(player, at::make, BuildingKind::ModifyFactory, 15);
    placeBuilding(player, at::storeOne, BuildingKind::Warehouse, 15);
    placeBuilding(player, at::storeTwo, BuildingKind::Warehouse, 15);
    placeBuilding(player, at::gold, BuildingKind::Mint, 15);
    std::size_t placed = 0;
    for (int slot = kFirstPlantSlot; slot <= kLastPlantSlot; ++slot) {
        const std::vector<BuildingKind> kinds = buildableKinds(slot);
        const BuildingKind kind = kinds[placed % kinds.size()];
        if (slot == kUnbuiltPlot || !mayBuildAt(slot, kind, player.centreLevel(), player.level())) continue;
        placeBuilding(player, slot, kind, 10);
        ++placed;
    }
}

}  // namespace seed
}  // namespace morvask::devserver
