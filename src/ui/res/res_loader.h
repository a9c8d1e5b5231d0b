#pragma once

#include <deque>
#include <map>
#include <optional>

#include "base/event.h"
#include "base/scheduler.h"
#include "engine/nodes/sprite.h"
#include "engine/render/animation.h"
#include "ui/res/res_item.h"

namespace morvask {

/// Puts sheets, images, sounds and animations into the caches, at once or one per frame, and hands them out.
///
/// Frames and the common animations also load on demand, so a list only moves that work to a convenient moment.
/// What cannot be found is logged as "ResErr" and never stops a screen.
class ResLoader : public Manager<ResLoader> {
public:
    static constexpr Event<const ResItem&> EVT_TYPE_ADD_ITEM{"evt_type_add_item"};
    /// With the length of the queue, when loading starts from idle.
    static constexpr Event<int> EVT_TYPE_LOAD_START{"evt_type_load_start"};
    static constexpr Event<const ResItem&> EVT_TYPE_ITEM_LOAD_START{"evt_type_item_load_start"};
    /// While the item still heads the queue.
    static constexpr Event<const ResItem&> EVT_TYPE_ITEM_LOAD_COMPLETE{"evt_type_item_load_complete"};
    /// When the last item of the queue is loaded, or the last that still waited is unloaded; never for an empty list.
    static constexpr Event<> EVT_TYPE_LOAD_COMPLETE{"evt_type_load_complete"};

    /// Queues the items. An idle loader loads the first within this call and then one in every frame.
    void loadReses(const ResList& items);
    void loadRes(const ResItem& item) { loadReses({item}); }
    /// The items in the queue, the one being loaded included.
    int getRemaining() const { return static_cast<int>(resQueue_.size()); }
    /// Loads at once, outside the queue and without events.
    void syncLoad(const ResList& items);
    /// From the last item to the first. What is on the screen stays intact. An item that still waits in the queue
    /// leaves it, so that a screen that is left before its items have come does not have them loaded after it.
    void unloadReses(const ResList& items);
    void unloadRes(const ResItem& item) { unloadReses({item}); }

    /// All give null on a miss, which is logged.
    FramePtr getSpriteFrame(const std::string& name) const;
    /// An animation that waits in the queue, or one of the common list, is made when asked for.
    AnimationPtr getAnimation(const std::string& name);
    /// Only what has been loaded: nothing is loaded here.
    TexturePtr getTexture(const std::string& path) const;

    /// A sprite that plays the animation for ever; an empty one when the animation is missing.
    std::shared_ptr<Sprite> createAnimationSprite(const std::string& name);
    /// Plays it once and then removes itself.
    std::shared_ptr<Sprite> createAnimationSpriteRunOnce(const std::string& name);
    /// Plays it for ever from a random phase, so that copies are out of step; optionally up to an eighth slower.
    std::shared_ptr<Sprite> createAnimationSpriteRandom(const std::string& name, bool isRandomDuration = false);
    /// The general form. With a spread other than 0 the sprite's cycle lasts up to the animation's length / (2 ×
    /// spread) longer; `isRandStart` begins at a random phase. With `onPlayed` the animation plays once and then hands
    /// over the sprite, so that it can start the next cycle with new chances; without, it repeats for ever.
    Sprite& playAnimationWithRand(Sprite& sprite, const std::string& name, bool isRandStart,
                                  double frameIntervalOffsetPercentage, Callback<Sprite&> onPlayed = {});
    std::shared_ptr<Sprite> createAnimationSpriteRand(const std::string& name, bool isRandStart,
                                                      double frameIntervalOffsetPercentage,
                                                      Callback<Sprite&> onPlayed = {});

    /// The name of an icon's glow animation: purple for 2, else blue.
    static std::string getIconEffByType(int type) { return type == 2 ? "iconEff_purple" : "iconEff_blue"; }

private:
    void loadNext();
    void load(const ResItem& item);
    void dropQueued(const ResList& items);
    /// The animation's item, or null.
    const AnimationRes* queuedAnimation(const std::string& name) const;
    void loadAnimation(const AnimationRes& animation);
    const std::map<std::string, AnimationRes>& commonAnimations();

    std::deque<ResItem> resQueue_;
    /// The head of the queue is being loaded, and leaves it when done.
    bool isLoading_ = false;
    Timer nextItem_;
    std::map<std::string, AnimationPtr> animations_;
    std::optional<std::map<std::string, AnimationRes>> commonAnimations_;
};

}  // namespace morvask
