#include "devserver/world/terrain.h"

#include "rules/world/march_rules.h"
#include "rules/world/resource_points.h"

namespace morvask::devserver {
namespace {

constexpr int kPointPercent = 14;
/// The highest level at the centre, and the cells after which it is one higher.
constexpr int kCentreLevel = 4;
constexpr int kCellsPerLevel = 5;
/// Most points lie within this many levels of their region's highest; the others may have any level below it.
constexpr int kLevelSpread = 12;
constexpr int kStrayPercent = 25;

struct LevelRow {
    int level;
    /// Of a gold mine. The other kinds yield the same worth.
    int efficiency;
    std::int64_t exp;
    ComputerEnemy enemy;

    static LevelRow fromJson(const Json& json) {
        return {json.get<int>("level"), json.get<int>("efficiency"), json.get<std::int64_t>("exp"),
                json.get<ComputerEnemy>("enemy")};
    }
};

const Table<LevelRow> kLevels{"server/ResourcePoint", &LevelRow::level};

/// The dice of one cell: the SplitMix64 sequence from the seed and the coordinates.
class CellDice {
public:
    CellDice(std::uint32_t seed, MapCell cell)
        : state_{std::uint64_t{seed} << 32 | static_cast<std::uint64_t>(cell.x * kWorldSize + cell.y)} {}

    /// From 0 up to but not including `sides`.
    int roll(int sides) {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return static_cast<int>((mixed ^ mixed >> 31) % static_cast<std::uint64_t>(sides));
    }

    bool chance(int percent) { return roll(100) < percent; }

private:
    std::uint64_t state_;
};

}  // namespace

std::string ResourcePoint::name() const {
    return fmt::format("{}.{}", kResourcePointKinds.at(static_cast<std::size_t>(type) - 1).key, level);
}

std::int64_t ResourcePoint::efficiency() const {
    const double perGold =
        Resource_temp.at(resourceOf(type)).ResPerDiamond / Resource_temp.at(ResourceId::Money).ResPerDiamond;
    return static_cast<std::int64_t>(std::ceil(kLevels.at(level).efficiency * perGold));
}

const ComputerEnemy& ResourcePoint::guard() const {
    return kLevels.at(level).enemy;
}

std::int64_t ResourcePoint::exp() const {
    return kLevels.at(level).exp;
}

std::optional<ResourcePoint> resourcePointAt(std::uint32_t seed, MapCell cell) {
    if (!cell.isInWorld()) return std::nullopt;
    CellDice dice{seed, cell};
    if (!dice.chance(kPointPercent)) return std::nullopt;
    const int highest = std::min(kCentreLevel + cellDistance(kWorldCentre, cell) / kCellsPerLevel, kLevels.size());
    const int spread = dice.chance(kStrayPercent) ? highest : std::min(highest, kLevelSpread);
    const int level = highest - dice.roll(spread);
    return ResourcePoint{static_cast<MapNodeResLocType>(1 + dice.roll(kResourcePointKinds.size())), level};
}

}  // namespace morvask::devserver
