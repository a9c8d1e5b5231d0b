#pragma once

#include <vector>

#include "screens/common/guide/bg_mgr.h"

namespace morvask {

/// How many steps the beginners' guide has; the saved positions 1 to this one are steps.
inline constexpr int kGuideStepCount = 15;

/// The beginners' guide's steps, each at its position, for BGMgr. A position whose step is not there runs no guide.
std::vector<BGMgr::Step> guideSteps();

}  // namespace morvask
