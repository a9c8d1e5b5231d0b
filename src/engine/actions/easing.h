#pragma once

namespace morvask {

/// How a motion spends its time. The "back" curves overshoot a little and settle.
enum class Ease { Linear, In, Out, InOut, BackOut, BackInOut };

/// The share of the way that is done at `progress`, the share of the time. 0 gives 0 and 1 gives 1.
double eased(Ease ease, double progress);

}  // namespace morvask
