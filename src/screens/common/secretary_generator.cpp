/*
 * Builds an adviser's sprite from a table of bodies, either whole or cut to a rectangle, and lays
 * a face over it where the body has a mount for one. getFelt and getBust both go through
 * makeFigure and differ only in whether a part is given. The face is a child of the figure, so it
 * is placed in the figure's own coordinates before the figure is scaled.
 */
#include "screens/common/secretary_generator.h"

#include <algorithm>

#include "engine/engine.h"

namespace morvask::SecretaryGenerator {

namespace {

/// Points run right and down from the picture's top left corner.
struct Body {
    std::string_view name;
    // A body without a mount takes no face, whatever faceId is asked for.
    std::optional<Vec2> faceMount;
};

constexpr std::array<Body, 4> kBodies{{
    {"lolita"},
    {"jayla"},
    {"susy_clothing_1", Vec2{181, 103}},
    {"susy_clothing_2", Vec2{183, 109}},
}};
// Added to the mount; face 1 uses the first entry, face 2 the second.
constexpr std::array<Vec2, 2> kFaceOffsets{{{0, 2}, {0, 10}}};

std::string pathOf(std::string_view picture) {
    return fmt::format("res/images/secretary/{}.png", picture);
}

std::shared_ptr<Sprite> makeFigure(std::string_view name, const std::optional<Rect>& part, std::optional<int> faceId) {
    const auto body = std::ranges::find(kBodies, name, &Body::name);
    if (body == kBodies.end()) return nullptr;

    FramePtr frame = SpriteFrameCache::fromFile(pathOf(name));
    if (frame && part)
        frame = std::make_shared<SpriteFrame>(SpriteFrame{frame->name, frame->texture, *part, {}, part->size()});
    const auto figure = make<Sprite>(frame);

    // An absent faceId compares as less than 1, so it fails here and is never dereferenced.
    if (body->faceMount && faceId >= 1 && faceId <= std::ssize(kFaceOffsets)) {
        // Subtracting the part's origin moves the point from the picture into the cut. Nodes count
        // y upwards, hence the flip below: susy_clothing_1 with face 1 gives (181, 105), which in
        // a figure 400 high becomes (181, 295).
        const Vec2 centre = *body->faceMount + kFaceOffsets[*faceId - 1] - part.value_or(Rect{}).origin();
        const auto face = figure->add<Sprite>(pathOf(fmt::format("susy_face_{}", *faceId)));
        face->setPosition({centre.x, figure->getHeight() - centre.y});
    }
    reductionScale(*figure);
    return figure;
}

}  // namespace

std::shared_ptr<Sprite> getFelt(std::string_view name, std::optional<int> faceId) {
    return makeFigure(name, std::nullopt, faceId);
}

std::shared_ptr<Sprite> getBust(std::string_view name, const Rect& rect, std::optional<int> faceId) {
    return makeFigure(name, rect, faceId);
}

}  // namespace morvask::SecretaryGenerator
