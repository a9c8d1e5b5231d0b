#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "engine/widgets/layout.h"

namespace morvask {

/// The band that shows a change of fight power: a light sweeps over the old digits and leaves the new ones, then the
/// difference rises above them. It removes itself after a second and a half.
///
/// It never stands over a pop-up, such as a battle's result or a guide's tip: while one is shown it waits, unseen, and
/// one that comes up while it plays sends it back to waiting, to play whole once the pop-up has gone.
class FightEff : public Layout {
public:
    static constexpr const char* kName = "FightEff";
    static constexpr const char* kCaptionName = "fightCaption";
    static constexpr const char* kDifferenceName = "fightDifference";

    FightEff(std::int64_t lastFight, std::int64_t nowFight) : lastFight_{lastFight}, nowFight_{nowFight} {}

    /// The digits as they stand.
    std::string shownDigits() const;
    /// Whether it waits for a pop-up to go.
    bool isWaiting() const { return !isPlaying_; }
    std::int64_t lastFight() const { return lastFight_; }

private:
    struct Cell {
        Handle<Sprite> sprite;
        /// A space is a place that the number does not reach.
        char shown;
        char after;
    };

    void init() override;
    /// Plays when nothing is in the way, and stops when something comes.
    void watch();
    void play();
    void stop();
    void addCells(double left);
    void show(Cell& cell, char digit);
    void addEff();
    void turnDigitsUnder(const Node& light);
    void showDifference();

    std::int64_t lastFight_;
    std::int64_t nowFight_;
    bool isPlaying_ = false;
    /// What one showing draws.
    Handle<Layout> parts_;
    Handle<Layout> strip_;
    std::vector<Cell> cells_;
    /// Where the first cell begins, right of the caption.
    double cellsLeft_ = 0;
    std::optional<ActionId> sweep_;
    std::optional<ActionId> differenceDelay_;
};

}  // namespace morvask
