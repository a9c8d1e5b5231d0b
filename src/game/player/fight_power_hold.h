#pragma once

#include <concepts>

namespace morvask {

/// The fleet's fight power is worth computing once for a change of many parts, such as an award that raises the
/// commander by many levels and brings aircraft of many kinds: while a change runs held, the recomputations it asks
/// for wait, and the last hold to end computes the power once, so that the screens hear the whole change in one.
class FightPowerHold {
public:
    template <std::invocable Change>
    static void around(Change&& change) {
        enter();
        try {
            change();
        } catch (...) {
            leave();
            throw;
        }
        leave();
    }

    /// Whether a recomputation asked for now waits for the hold to end; it is then done once at the end.
    static bool defers();

private:
    static void enter();
    static void leave();
};

}  // namespace morvask
