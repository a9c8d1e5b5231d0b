#include "engine/actions/easing.h"

namespace morvask {

namespace {

/// Overshoots by a tenth of the way; each half of an in-out curve needs more for the same.
constexpr double kOvershoot = 1.70158;
constexpr double kHalfOvershoot = kOvershoot * 1.525;

double accelerate(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

double eased(Ease ease, double progress) {
    if (progress >= 1) return 1;
    const double rest = 1 - progress;
    const bool firstHalf = progress < 0.5;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - rest * rest;
        case Ease::InOut: return firstHalf ? 2 * progress * progress : 1 - 2 * rest * rest;
        case Ease::BackOut: return 1 - accelerate(rest, kOvershoot);
        case Ease::BackInOut:
            return firstHalf ? accelerate(2 * progress, kHalfOvershoot) / 2
                             : 1 - accelerate(2 * rest, kHalfOvershoot) / 2;
    }
    return progress;
}

}  // namespace morvask
