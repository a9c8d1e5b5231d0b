/*
 * Plays an animation as a linear tween that turns its share into an index into the frame list. The
 * count and the animation travel in the recipe, while the slot remembers the index and frame last
 * shown. The prepare step resets that memory, and the apply step compares against it to skip
 * needless work.
 */
#include "engine/nodes/animate.h"

#include "engine/actions/action_kinds.h"
#include "engine/nodes/sprite.h"

namespace morvask::act {

Action animate(AnimationPtr animation, std::optional<double> seconds) {
    if (!animation) return delay(0);
    kinds::Recipe recipe;
    recipe.count = static_cast<int>(animation->frames.size());
    // Read before the move below, which leaves the pointer null.
    const double length = seconds.value_or(animation->getDuration());
    recipe.animation = std::move(animation);
    const auto prepare = [](const kinds::Recipe& recipe, kinds::Slot& slot, Node& node) {
        // The reference cast throws for a node that is no Sprite, so the apply step can use an
        // unchecked cast.
        [[maybe_unused]] Sprite& sprite = dynamic_cast<Sprite&>(node);
        slot.total = *recipe.count;
        // No index equals -1, so the first apply always looks up its frame.
        slot.count = -1;
        slot.shown = nullptr;
    };
    // The frame list is read only when the frame changes, or when something else gave the sprite another.
    const auto apply = [](kinds::Slot& slot, Node& node, double share) {
        auto& sprite = static_cast<Sprite&>(node);
        const auto count = static_cast<std::size_t>(slot.total);
        // With 4 frames, a share of 0.5 gives index 2, and a share of 1 gives 4, which is held to
        // 3.
        const std::size_t index = std::min(static_cast<std::size_t>(share * static_cast<double>(count)), count - 1);
        if (static_cast<std::int64_t>(index) == slot.count && sprite.getSpriteFrame().get() == slot.shown) return;
        const FramePtr& frame = slot.recipe->animation->frames[index];
        if (frame != sprite.getSpriteFrame()) sprite.setSpriteFrame(frame);
        slot.count = static_cast<std::int64_t>(index);
        slot.shown = frame.get();
    };
    return kinds::tween(length, Ease::Linear, prepare, apply, std::move(recipe));
}

}  // namespace morvask::act
