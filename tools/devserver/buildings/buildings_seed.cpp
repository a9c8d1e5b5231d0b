#include <array>

#include "devserver/seeds.h"

namespace morvask::devserver {

void placeBuilding(const Player& player, int location, BuildingKind sid, int level) {
    const BuildingId freeId{static_cast<std::int64_t>(player.buildings().size()) + 1};
    player.buildings().try_emplace(location, protocol::BuildingInfo{sid, freeId, 0, location}).first->second.level =
        level;
}

namespace seed {

/// Every kind of building, below its top level so that each can still be upgraded, and a plant of each kind the
/// player can build, on every slot but `kUnbuiltPlot`.
void buildings(const Player& player) {
    namespace at = fixedBldLocation;
    placeBuilding(player, at::center, BuildingKind::CommandCentre, 20);
    placeBuilding(player, at::planeTwo, BuildingKind::Hangar, 15);
    placeBuilding(player, at::study, BuildingKind::ResearchCentre, 15);
    placeBuilding(player, at::make, BuildingKind::ModifyFactory, 15);
    placeBuilding(player, at::storeOne, BuildingKind::Warehouse, 15);
    placeBuilding(player, at::storeTwo, BuildingKind::Warehouse, 15);
    placeBuilding(player, at::gold, BuildingKind::Mint, 15);
    // Iron, oil and silicon plants in turn, iron on the first slot.
    constexpr std::array kPlants{BuildingKind::SteelPlant, BuildingKind::OilPlant, BuildingKind::AluminiumPlant};
    for (int slot = kFirstPlantSlot; slot <= kLastPlantSlot; ++slot) {
        const auto kind = kPlants[static_cast<std::size_t>(slot - kFirstPlantSlot) % kPlants.size()];
        if (slot != kUnbuiltPlot) placeBuilding(player, slot, kind, 10);
    }
}

}  // namespace seed
}  // namespace morvask::devserver
