/*
 * Fills the caches for sheets, images, sounds and animations, and builds sprites from the
 * animations. Queued work goes from loadReses() to loadNext(), which loads the head and sets a
 * timer for itself until the queue is empty; syncLoad() goes straight to load(). A queue that is
 * not empty also means that loading is under way, so items are popped only once they are done. The
 * sprite makers get their animations through getAnimation(), which tries the cache, then the
 * queue, then the common list. Unloading takes waiting items out of the queue before it clears the
 * caches.
 */
#include "ui/res/res_loader.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "base/string_utils.h"
#include "base/time_utils.h"
#include "engine/nodes/animate.h"
#include "engine/render/texture_cache.h"
#include "ui/audio_manager.h"

namespace morvask {
namespace {

/// A cycle of random length lasts up to an eighth longer than the animation.
constexpr double kRandomDurationSpread = 4;

enum class FileKind { Sound, Sheet, Image };

// Whatever is not mp3, wav or plist counts as an image, so a new kind of file needs its own case
// here.
FileKind kindOf(const std::string& path) {
    const std::string extension = getExtension(path);
    if (extension == "mp3" || extension == "wav") return FileKind::Sound;
    return extension == "plist" ? FileKind::Sheet : FileKind::Image;
}

void report(std::string_view what, std::string_view value) {
    logInfo("\t<ResLoader>: {}\t{}", what, value);
}

void loadFile(const std::string& path) {
    const FileKind kind = kindOf(path);
    report(kind == FileKind::Sound ? "[audio]:" : "[bitmap sync]", path);
    switch (kind) {
        case FileKind::Sound: AudioManager::get().preloadEffect(path); break;
        case FileKind::Sheet: SpriteFrameCache::get().addSheet(path); break;
        case FileKind::Image: TextureCache::get().addImage(path); break;
    }
}

void unloadFile(const std::string& path) {
    report("<unload>", path);
    switch (kindOf(path)) {
        case FileKind::Sound: AudioManager::get().unloadEffect(path); break;
        case FileKind::Sheet: SpriteFrameCache::get().removeSheet(path); break;
        case FileKind::Image: TextureCache::get().remove(path); break;
    }
}

/// It has its size from the start, so that it can be placed.
std::shared_ptr<Sprite> spriteFor(const AnimationPtr& animation) {
    // An animation that is not null must have at least one frame, as front() requires.
    return make<Sprite>(animation ? animation->frames.front() : nullptr);
}

}  // namespace

void ResLoader::loadReses(const ResList& items) {
    // Read before the items are added: if the queue already held something, the running chain of
    // loadNext() calls reaches the new items too, and starting another would load the head twice.
    const bool wasIdle = resQueue_.empty();
    for (const ResItem& item : items) {
        resQueue_.push_back(item);
        dispatchEvent(EVT_TYPE_ADD_ITEM, item);
    }
    if (!wasIdle) return;
    // An empty list given to an idle loader sends this event with 0 and no completion after it.
    // The queue is looked at again afterwards, since a listener may have unloaded the items.
    dispatchEvent(EVT_TYPE_LOAD_START, getRemaining());
    if (!resQueue_.empty()) loadNext();
}

void ResLoader::syncLoad(const ResList& items) {
    for (const ResItem& item : items) load(item);
}

void ResLoader::unloadReses(const ResList& items) {
    // Goes first, so that a waiting item is not loaded after its cache entry has been cleared.
    dropQueued(items);
    // Going backwards removes an animation before a sheet that was listed ahead of it.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (const auto* path = std::get_if<std::string>(&*item)) {
            unloadFile(*path);
        } else {
            animations_.erase(std::get<AnimationRes>(*item).name);
        }
    }
}

FramePtr ResLoader::getSpriteFrame(const std::string& name) const {
    return SpriteFrameCache::get().find(name);
}

TexturePtr ResLoader::getTexture(const std::string& path) const {
    TexturePtr texture = TextureCache::get().find(path);
    if (!texture) logError("ResErr", "get Texture Error,the res name:{}", path);
    return texture;
}

AnimationPtr ResLoader::getAnimation(const std::string& name) {
    if (name.empty()) return nullptr;
    if (!animations_.contains(name)) {
        // The queue entry stays where it is. When its turn comes the animation is made again and
        // replaces this one in the cache.
        if (const AnimationRes* queued = queuedAnimation(name)) {
            loadAnimation(AnimationRes{*queued});
        } else if (commonAnimations().contains(name)) {
            loadAnimation(commonAnimations().at(name));
        }
    }
    if (const auto found = animations_.find(name); found != animations_.end()) return found->second;
    logError("ResErr", "get Animation frame Error,the res name:{}", name);
    return nullptr;
}

std::shared_ptr<Sprite> ResLoader::createAnimationSprite(const std::string& name) {
    const AnimationPtr animation = getAnimation(name);
    auto sprite = spriteFor(animation);
    if (animation) sprite->runAction(act::forever(act::animate(animation)));
    return sprite;
}

std::shared_ptr<Sprite> ResLoader::createAnimationSpriteRunOnce(const std::string& name) {
    const AnimationPtr animation = getAnimation(name);
    auto sprite = spriteFor(animation);
    sprite->runAction(act::animate(animation).then(act::removeSelf()));
    return sprite;
}

std::shared_ptr<Sprite> ResLoader::createAnimationSpriteRandom(const std::string& name, bool isRandomDuration) {
    return createAnimationSpriteRand(name, true, isRandomDuration ? kRandomDurationSpread : 0);
}

Sprite& ResLoader::playAnimationWithRand(Sprite& sprite, const std::string& name, bool isRandStart,
                                         double frameIntervalOffsetPercentage, Callback<Sprite&> onPlayed) {
    const AnimationPtr animation = getAnimation(name);
    if (!animation) return sprite;
    const double duration = animation->getDuration();
    // The parameter is a divisor, not a percentage. With 4, an animation of 2 s gets a spread of
    // 0.5 s; half of a random part of that is added below, so the cycle lasts 2 to 2.25 s.
    const double spread = frameIntervalOffsetPercentage == 0 ? 0 : duration / frameIntervalOffsetPercentage;
    const Action cycle = act::animate(animation, duration + (spread == 0 ? 0 : randomFloat(0, spread) / 2));
    const double start = isRandStart ? randomFloat(0, duration) : 0;
    if (!onPlayed) {
        // The length is drawn once per call, so each repeat of this cycle lasts equally long.
        sprite.runAction(act::forever(cycle).startingAt(start));
    } else {
        sprite.runAction(
            cycle.startingAt(start).then({&sprite, [&sprite, onPlayed = std::move(onPlayed)] { onPlayed(sprite); }}));
    }
    return sprite;
}

std::shared_ptr<Sprite> ResLoader::createAnimationSpriteRand(const std::string& name, bool isRandStart,
                                                             double frameIntervalOffsetPercentage,
                                                             Callback<Sprite&> onPlayed) {
    const AnimationPtr animation = getAnimation(name);
    auto sprite = spriteFor(animation);
    // Skipping the call for a missing animation avoids a second "ResErr" entry, because
    // playAnimationWithRand() looks the name up again. onPlayed is not called in that case.
    if (animation)
        playAnimationWithRand(*sprite, name, isRandStart, frameIntervalOffsetPercentage, std::move(onPlayed));
    return sprite;
}

void ResLoader::loadNext() {
    const ResItem item = resQueue_.front();
    // Set before the first event, so that a listener that unloads items cannot take the head out
    // of the queue; pop_front() below relies on it still being there.
    isLoading_ = true;
    dispatchEvent(EVT_TYPE_ITEM_LOAD_START, item);
    load(item);
    dispatchEvent(EVT_TYPE_ITEM_LOAD_COMPLETE, item);
    isLoading_ = false;
    resQueue_.pop_front();
    if (resQueue_.empty()) {
        // The queue is already empty here, so a listener that calls loadReses() finds the loader
        // idle and starts a new run.
        dispatchEvent(EVT_TYPE_LOAD_COMPLETE);
    } else {
        nextItem_.timeOut({this, &ResLoader::loadNext}, 0);
    }
}

void ResLoader::dropQueued(const ResList& items) {
    // The item being loaded stays at the head until it is done.
    const auto waiting = resQueue_.begin() + (isLoading_ ? 1 : 0);
    // Items are matched by value, an animation by all its fields. With A loading and B and C
    // waiting, dropping {A, C} leaves A and B.
    const auto dropped = std::remove_if(
        waiting, resQueue_.end(), [&](const ResItem& item) { return std::ranges::find(items, item) != items.end(); });
    if (dropped == resQueue_.end()) return;
    report("<dropped from the queue>", std::to_string(resQueue_.end() - dropped));
    resQueue_.erase(dropped, resQueue_.end());
    if (!resQueue_.empty()) return;
    // Whoever waits for the queue to drain hears that it has.
    nextItem_.stop();
    dispatchEvent(EVT_TYPE_LOAD_COMPLETE);
}

// The pointer leads into the queue and holds only until that entry is popped or erased.
const AnimationRes* ResLoader::queuedAnimation(const std::string& name) const {
    for (const ResItem& item : resQueue_) {
        const auto* animation = std::get_if<AnimationRes>(&item);
        if (animation && animation->name == name) return animation;
    }
    return nullptr;
}

void ResLoader::load(const ResItem& item) {
    const Millis start = TimeUtils::getCurrentMillis();
    if (const auto* path = std::get_if<std::string>(&item)) {
        loadFile(*path);
    } else {
        loadAnimation(std::get<AnimationRes>(item));
    }
    report("cost millis->", std::to_string(TimeUtils::getCurrentMillis() - start));
}

void ResLoader::loadAnimation(const AnimationRes& res) {
    report("[animation]", res.name);
    // When creation fails, an animation cached earlier under the same name stays in place.
    if (auto animation = createAnimation(res.url, res.beginIndex, res.endIndex, res.extension, res.delay, res.clone)) {
        animations_[res.name] = std::move(animation);
    } else {
        logInfo("\t<ResLoader>: create animation fail,name is \"{}\"", res.name);
    }
}

const std::map<std::string, AnimationRes>& ResLoader::commonAnimations() {
    if (commonAnimations_) return *commonAnimations_;
    // The map exists before it is filled, so even an empty list counts as read and is not fetched
    // again.
    commonAnimations_.emplace();
    for (const ResItem& item : CommonRes::preResList()) {
        // emplace keeps the first animation of a name, whereas loading two of the same name leaves
        // the later one in the cache.
        if (const auto* animation = std::get_if<AnimationRes>(&item))
            commonAnimations_->emplace(animation->name, *animation);
    }
    return *commonAnimations_;
}

}  // namespace morvask
