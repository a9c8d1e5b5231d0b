/*
 * Builds the scene nodes for pictures and animations that stand within a line of text. Both
 * functions read the element's attributes through the same small helpers, look up the graphic by
 * `src`, and share `createSprite` for size and name. A picture may then be tinted and padded,
 * while an animation is set to loop for as long as its action runs.
 */
#include "ui/text/inline_graphics.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/nodes/animate.h"
#include "ui/res/res_loader.h"
#include "ui/text/markup_style.h"

namespace morvask {
namespace {

// Keeps the count within what the cast to `int` in `playCycle` can hold, however large the number
// in the markup.
constexpr double kMaxRepeatCount = 1000;

// A missing attribute and an empty one look the same to the caller, which is why an empty `src` is
// reported as missing.
std::string textOf(const MarkupElement& element, std::string_view key) {
    const std::string* value = element.attribute(key);
    return value ? *value : std::string{};
}

// Empty for a missing attribute as well as for one that is not a number, so callers need a single
// fallback for both.
std::optional<double> numberOf(const MarkupElement& element, std::string_view key) {
    return parseMarkupNumber(textOf(element, key));
}

std::shared_ptr<Sprite> createSprite(const MarkupElement& element, FramePtr frame) {
    auto sprite = make<Sprite>(std::move(frame));
    sprite->stretchTo(numberOf(element, "width"), numberOf(element, "height"));
    sprite->setName(textOf(element, "name"));
    return sprite;
}

/// A pause whose length is drawn anew each time it is played.
Action randomDelay(double shortest, double longest) {
    // The length is drawn when the pause starts, not when the action is built; otherwise every
    // round of the endless loop would wait equally long.
    return Action{[=](const RunningAction& run) { return act::delay(randomFloat(shortest, longest)).start(run); }};
}

// One round of the loop. With `loopDelay` "2,5" and `repeatCount` 3, the animation plays three
// times and then pauses for between 2 and 5. A lone "2" means a fixed pause of 2. Without
// `loopDelay`, `repeatCount` is ignored and the rounds follow each other directly.
Action playCycle(const MarkupElement& element, const AnimationPtr& animation) {
    const std::string* loopDelay = element.attribute("loopDelay");
    if (!loopDelay) return act::animate(animation);
    const auto [shortest, second] = str2Size(*loopDelay);
    const double longest = loopDelay->find(',') == std::string::npos ? shortest : second;
    const double times = std::clamp(numberOf(element, "repeatCount").value_or(1), 1.0, kMaxRepeatCount);
    return act::repeat(act::animate(animation), static_cast<int>(times)).then(randomDelay(shortest, longest));
}

}  // namespace

NodePtr createInlineImage(const MarkupElement& element) {
    const std::string source = textOf(element, "src");
    if (source.empty()) {
        logError(kTextErrorCategory, "the uiImg label not has \"src\" attribute");
        return nullptr;
    }
    // A missing or malformed `srcType` is an empty optional, which does not equal 0, so the frame
    // cache is the default source.
    const bool isFile = numberOf(element, "srcType") == 0;
    FramePtr frame = isFile ? SpriteFrameCache::fromFile(source) : SpriteFrameCache::get().tryFind(source);
    if (!frame) {
        logError(kTextErrorCategory, "create image fail! src=\"{}\"", source);
        return nullptr;
    }
    const auto image = createSprite(element, std::move(frame));
    if (const std::string* color = element.attribute("color")) image->setColor(str2c4b(*color));
    // `hspace` keeps the text on either side that far off the picture.
    const double space = numberOf(element, "hspace").value_or(0);
    if (space <= 0) return image;
    // Measured after `createSprite` has stretched the picture, so the padding is added to the
    // displayed size: a box 40 wide with an `hspace` of 5 gives a node 50 wide, with the picture
    // at x = 5.
    const Rect box = image->getBoundingBox();
    auto spaced = make<Node>();
    spaced->setContentSize({box.width + 2 * space, box.height});
    image->setAnchorPoint(anchor::kBottomLeft);
    image->setPosition({space, 0});
    spaced->addChild(image);
    return spaced;
}

NodePtr createInlineAnimation(const MarkupElement& element) {
    const std::string source = textOf(element, "src");
    if (source.empty()) {
        logError(kTextErrorCategory, "the mov label not has \"src\" attribute");
        return nullptr;
    }
    const AnimationPtr animation = ResLoader::get().getAnimation(source);
    if (!animation) {
        logError(kTextErrorCategory, "the move:\"{}\" not exist", source);
        return nullptr;
    }
    // The sprite starts with the first frame, so it has a picture to stretch before the action
    // begins.
    const auto sprite = createSprite(element, animation->frames.front());
    sprite->runAction(act::forever(playCycle(element, animation)));
    return sprite;
}

}  // namespace morvask
