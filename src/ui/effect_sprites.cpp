/*
 * Builds sprites that play a named animation and places the predefined ones on a target node. The
 * public functions differ in the action they pass to playing, which looks up the animation and
 * gives null if there is none. addEffect takes name, offset, gap and scale from recipeOf, then
 * hands the finished sprite to the target as a child.
 */
#include "ui/effect_sprites.h"

#include "base/random.h"
#include "engine/nodes/animate.h"
#include "ui/res/res_loader.h"

namespace morvask::Effects {
namespace {

constexpr double kJitter = 1.0 / 8;
// Replaces the recipe's gap of 1 second when Button6Tip plays without randomness.
constexpr double kGapInStep = 2;

struct Recipe {
    const char* animation;
    /// From the target's centre.
    Vec2 offset;
    // Empty means that the animation loops with no pause.
    std::optional<double> gap;
    double scale = 1;
};

Recipe recipeOf(Kind kind) {
    switch (kind) {
        case Kind::Steel: return {"steelEffect", {10, -27}};
        case Kind::Oil: return {"oilEffect", {-14, 24}};
        case Kind::Silicon: return {"siliconEffect", {}};
        case Kind::Tati: return {"tatiEffect", {16, -3}};
        case Kind::Transfer: return {"transferEffect", {5, 15}};
        case Kind::Smooth: return {"smoothEffect", {0, -3}, 3, 0.95};
        case Kind::ButtonPolishing: return {"buttonPolishingEff", {-4, 12}, 1};
        case Kind::RolePhotoTip: return {"rolePhotoTipEff", {}, 1};
        // Leaves the switch for the return below it, so the function also returns a recipe for a
        // value outside the enum.
        case Kind::Button6Tip: break;
    }
    return {"button6TipEff", {-2, 10}, 1};
}

Action looped(const Action& play, std::optional<double> gap) {
    // Each round starts with show because the round before it ended hidden.
    return act::forever(gap ? act::sequence({act::show(), play, act::hide(), act::delay(*gap)}) : play);
}

/// `actionFor` turns the animation into what the sprite does.
template <class F>
std::shared_ptr<Sprite> playing(const std::string& name, F actionFor) {
    const AnimationPtr animation = ResLoader::get().getAnimation(name);
    if (!animation) return nullptr;
    auto sprite = make<Sprite>(animation->frames.front());
    sprite->runAction(actionFor(animation));
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> getEff(const std::string& name, std::optional<double> gap) {
    return playing(name, [&](const AnimationPtr& animation) {
        const double seconds = animation->getDuration() * randomFloat(1 - kJitter, 1 + kJitter);
        // The random start lies within the playing time and does not count the gap.
        return looped(act::animate(animation, seconds), gap).startingAt(randomFloat(0, seconds));
    });
}

std::shared_ptr<Sprite> getEffWithOutRandom(const std::string& name, std::optional<double> gap) {
    return playing(name, [&](const AnimationPtr& animation) { return looped(act::animate(animation), gap); });
}

std::shared_ptr<Sprite> getEffWithDelete(const std::string& name, int times) {
    return playing(name, [&](const AnimationPtr& animation) {
        return act::repeat(act::animate(animation), times).then(act::removeSelf());
    });
}

Handle<Sprite> addEffect(const Handle<Node>& target, Kind kind, bool withoutRandom) {
    const Recipe recipe = recipeOf(kind);
    auto sprite = kind == Kind::Button6Tip && withoutRandom ? getEffWithOutRandom(recipe.animation, kGapInStep)
                                                            : getEff(recipe.animation, recipe.gap);
    if (!sprite) return {};
    sprite->setScale(recipe.scale);
    // On a 100 by 60 target, Steel lands at (50, 30) + (10, -27) = (60, 3).
    sprite->setPosition(target->getContentSize().centre() + recipe.offset);
    return target->addChild(std::move(sprite));
}

}  // namespace morvask::Effects
