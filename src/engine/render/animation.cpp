/*
 * Looks frames up by numbered names and collects them in index order, giving up at the first one
 * missing.
 */
#include "engine/render/animation.h"

#include "base/log.h"

namespace morvask {

AnimationPtr createAnimation(const std::string& prefix, int beginIndex, int endIndex, const std::string& extension,
                             double delay, const std::map<int, int>& clone) {
    Animation animation{{}, delay};
    for (int index = beginIndex; index <= endIndex; ++index) {
        // Index 3 becomes "03", and 120 stays "120".
        const std::string name = fmt::format("{}{:02}{}", prefix, index, extension);
        const FramePtr frame = SpriteFrameCache::get().tryFind(name);
        if (!frame) {
            logInfo("create frame fail:frame name is \"{}\"", name);
            return nullptr;
        }
        // An entry of 2 shows the frame three times; a negative one counts as 0.
        const int copies = clone.contains(index) ? std::max(clone.at(index), 0) : 0;
        animation.frames.insert(animation.frames.end(), static_cast<size_t>(copies) + 1, frame);
    }
    // A begin past the end collects nothing, and null keeps the rule that an animation has a
    // frame.
    return animation.frames.empty() ? nullptr : std::make_shared<const Animation>(std::move(animation));
}

}  // namespace morvask
