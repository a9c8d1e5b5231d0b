#include "engine/nodes/animate.h"

#include "engine/nodes/sprite.h"

namespace morvask::act {

Action animate(AnimationPtr animation, std::optional<double> seconds) {
    if (!animation) return delay(0);
    return tween(seconds.value_or(animation->getDuration()), [animation](Node& node) -> Progress {
        return [&sprite = dynamic_cast<Sprite&>(node), animation](double share) {
            const size_t count = animation->frames.size();
            const FramePtr& frame = animation->frames[std::min(static_cast<size_t>(share * count), count - 1)];
            if (frame != sprite.getSpriteFrame()) sprite.setSpriteFrame(frame);
        };
    });
}

}  // namespace morvask::act
