#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace morvask {

/// Frames that are shown one after another. There is at least one.
struct Animation {
    std::vector<FramePtr> frames;
    /// Seconds per frame.
    double delay = 0;

    double getDuration() const { return static_cast<double>(frames.size()) * delay; }
};

using AnimationPtr = std::shared_ptr<const Animation>;

/// Collects the frames named `prefix`, an index of at least two digits and `extension`, both indices included.
/// `clone` maps an index to the extra times that its frame is shown. Null when a frame is missing or there is none.
AnimationPtr createAnimation(const std::string& prefix, int beginIndex, int endIndex, const std::string& extension,
                             double delay, const std::map<int, int>& clone = {});

}  // namespace morvask
