#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "engine/widgets/layout.h"

namespace morvask {

/// The band that shows a change of fight power: a light sweeps over the old digits and leaves the new ones, then the
/// difference rises above them. It removes itself after a second and a half.
class FightEff : public Layout {
public:
    static constexpr const char* kName = "FightEff";

    FightEff(std::int64_t lastFight, std::int64_t nowFight) : lastFight_{lastFight}, nowFight_{nowFight} {}

    /// The digits as they stand.
    std::string shownDigits() const;

private:
    struct Cell {
        Handle<Sprite> sprite;
        /// A space is a place that the number does not reach.
        char shown;
        char after;
    };

    void init() override;
    void addCells(double left);
    void show(Cell& cell, char digit);
    void addEff();
    void turnDigitsUnder(const Node& light);
    void showDifference();

    std::int64_t lastFight_;
    std::int64_t nowFight_;
    Handle<Layout> strip_;
    std::vector<Cell> cells_;
};

}  // namespace morvask
