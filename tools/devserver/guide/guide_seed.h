#pragma once

namespace morvask::devserver {

/// A saved guide position: 1 to 15 is the step to run, 0 a guide that is over.
inline constexpr int kGuideOver = 0;
inline constexpr int kFirstGuideStep = 1;

/// Where a new player of the game begins the beginners' guide.
inline constexpr int kNewPlayerGuideIndex = kFirstGuideStep;

}  // namespace morvask::devserver
