/*
 * Turns drawing calls in design units into shapes in surface pixels, cuts them to the rectangle
 * clips and collects them in the batcher; the graphics device sees nothing until `submit`. A frame
 * is `beginFrame`, then drawing with nested clips, then `submit`. Rectangle clips live in
 * `region_` and stencil clips in the batcher's stencil state, but each push adds one entry to both
 * `clips_` and `region_`, so that `popClip` can undo either kind without knowing which it was.
 */
#include "engine/render/renderer.h"

#include <bit>
#include <stdexcept>
#include <type_traits>

#include "engine/render/batcher.h"
#include "engine/render/clip_region.h"
#include "engine/render/gl_device.h"

namespace morvask {
namespace {

// Premultiplies the tint by its own alpha, as the device's blending expects. Additive paint then
// gives up its alpha, which leaves the background at full strength under the added colour.
Paint paintOf(const DrawState& state, Blend blend) {
    const uint8_t alpha = state.color.a;
    Color color = multiply(state.color, {alpha, alpha, alpha, 255});
    if (blend == Blend::Additive) color.a = 0;
    return {color, state.gray};
}

/// Inlined: a text calls it for every glyph of every frame.
[[gnu::always_inline]] inline void addShape(Batcher& batcher, ClipStack& region, std::span<const Corner> polygon,
                                            const Bounds& bounds, const TexturePtr& texture, Paint paint) {
    // `bounds` must be the polygon's own, because `cut` relies on them to hand back an uncut
    // shape. Shapes that only touch the clip's edge have no area and are skipped.
    const double area = region.visibleArea(bounds);
    if (area > 0) batcher.add(region.cut(polygon, bounds), texture, paint, area);
}

void addShape(Batcher& batcher, ClipStack& region, std::span<const Corner> polygon, const TexturePtr& texture,
              Paint paint) {
    addShape(batcher, region, polygon, boundsOf(polygon), texture, paint);
}

Vec2 texelOf(PixelSize textureSize) {
    return {1.0 / textureSize.width, 1.0 / textureSize.height};
}

// From x = 16, 32 pixels of a texture 128 wide become left 0.125 and right 0.375. `top` is the
// smaller v, as pictures start with their top row.
UvQuad mapped(const Rect& place, const Rect& source, Vec2 texel) {
    return {.place = place,
            .left = source.x * texel.x,
            .right = (source.x + source.width) * texel.x,
            .top = source.y * texel.y,
            .bottom = (source.y + source.height) * texel.y};
}

UvQuad mapped(const Quad& quad, Vec2 texel) {
    return mapped(quad.place, quad.source, texel);
}

/// Whole numbers, which doubles hold exactly: the corners are those of the same `Quad`.
UvQuad mapped(const TexelQuad& quad, Vec2 texel) {
    return mapped({quad.x, quad.y, quad.width, quad.height}, {quad.left, quad.top, quad.width, quad.height}, texel);
}

const UvQuad& mapped(const UvQuad& quad, Vec2 /*texel*/) {
    return quad;
}

}  // namespace

UvQuad UvQuad::of(const Quad& quad, PixelSize textureSize) {
    return mapped(quad, texelOf(textureSize));
}

struct Renderer::Clip {
    /// In force around this clip.
    StencilUse stencil;
};

Renderer::Renderer() : region_{std::make_unique<ClipStack>()}, batcher_{std::make_unique<Batcher>()} {
    // With an empty surface the scale is 0, so shapes drawn before the first real frame shrink to
    // a point and are skipped.
    beginFrame({1, 1}, {});
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size designSize, PixelSize surface) {
    // A design of 640 by 360 on a surface of 1280 by 720 gives 2 and 2. The axes scale separately,
    // so a surface of other proportions stretches the picture. Neither design side may be 0.
    pixelScale_ = {surface.width / designSize.width, surface.height / designSize.height};
    clips_.clear();
    region_->reset(surface);
    batcher_->begin(surface);
}

void Renderer::submit() {
    if (!device_) {
        // Made at the first frame and not in the constructor, so an OpenGL context need only be
        // current from here on. `setReplayable` may have been called before, hence the setting is
        // passed on.
        device_ = std::make_unique<GlDevice>();
        device_->setKeepsDecoded(isReplayable_);
    }
    device_->draw(*batcher_);
}

void Renderer::resubmit() {
    if (!isReplayable_) throw std::logic_error{"a frame is drawn again only by a renderer that keeps its uploads"};
    // Without a device nothing was drawn yet, so there are no uploads to repeat.
    if (!device_) return submit();
    device_->redraw(*batcher_);
}

void Renderer::setReplayable(bool replayable) {
    isReplayable_ = replayable;
    if (device_) device_->setKeepsDecoded(replayable);
}

Image Renderer::readPixels() {
    return GlDevice::readPixels(batcher_->surface());
}

FrameStats Renderer::stats() const {
    const auto calls =
        std::ranges::count_if(batcher_->batches(), [](const Batch& batch) { return batch.vertexCount > 0; });
    return {static_cast<int>(calls), batcher_->triangleCount()};
}

bool Renderer::isVisible(const Transform& transform, const Rect& rect) const {
    const Transform pixels = toPixels(transform);
    const Corners corners = cornersOf(pixels, rect);
    // Unturned, as nearly every node is, two opposite corners bound the rectangle.
    Bounds bounds{corners[0].position};
    if (pixels.b == 0 && pixels.c == 0) {
        bounds.include(corners[2].position);
    } else {
        bounds = boundsOf(corners);
    }
    // Errs towards visible: beside a turned clip, a rectangle may overlap only the clip's bounding
    // box.
    return region_->visibleArea(bounds) > 0;
}

void Renderer::drawQuads(const DrawState& state, const TexturePtr& texture, std::span<const Quad> quads, Blend blend) {
    addQuads(state, texture, quads, blend);
}

void Renderer::drawQuads(const DrawState& state, const TexturePtr& texture, std::span<const TexelQuad> quads) {
    addQuads(state, texture, quads, Blend::Normal);
}

void Renderer::drawQuads(const DrawState& state, const TexturePtr& texture, std::span<const UvQuad> quads,
                         Blend blend) {
    addQuads(state, texture, quads, blend);
}

template <class QuadType>
void Renderer::addQuads(const DrawState& state, const TexturePtr& texture, std::span<const QuadType> quads,
                        Blend blend) {
    // Tests the state's alpha and not the paint's, which is 0 for all additive drawing.
    if (!texture || isUnseen(state.color.a)) return;
    const Transform transform = toPixels(state.transform);
    const Paint paint = paintOf(state, blend);
    // Mapped quads need nothing of their texture.
    const Vec2 texel = std::is_same_v<QuadType, UvQuad> ? Vec2{} : texelOf(texture->size());
    // Unturned and unskewed, as text and most pictures are, a quad's opposite corners bound it.
    const bool isUpright = transform.b == 0 && transform.c == 0;
    for (const QuadType& quad : quads) {
        // The reference keeps the mapped quad alive for the loop's body, and a `UvQuad` is used in
        // place without a copy.
        const auto& [place, left, right, top, bottom] = mapped(quad, texel);
        Corners polygon = cornersOf(transform, place);
        // Corner 0 is the lower left of `place`, whose y points up, so it takes the picture's
        // bottom edge.
        polygon[0].uv = {left, bottom};
        polygon[1].uv = {right, bottom};
        polygon[2].uv = {right, top};
        polygon[3].uv = {left, top};
        Bounds bounds{polygon[0].position};
        if (isUpright) {
            bounds.include(polygon[2].position);
        } else {
            bounds = boundsOf(polygon);
        }
        addShape(*batcher_, *region_, polygon, bounds, texture, paint);
    }
}

void Renderer::fillRect(const DrawState& state, const Rect& rect, Color color) {
    const Paint paint = paintOf(state.tinted(color), Blend::Normal);
    if (isUnseen(paint.color.a)) return;
    addShape(*batcher_, *region_, cornersOf(toPixels(state.transform), rect), nullptr, paint);
}

void Renderer::fillTriangles(const DrawState& state, std::span<const Vec2> corners, Color color) {
    const Paint paint = paintOf(state.tinted(color), Blend::Normal);
    if (isUnseen(paint.color.a)) return;
    const Transform transform = toPixels(state.transform);
    // Corners are taken three at a time; one or two left over are ignored.
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        std::array<Corner, 3> triangle;
        for (size_t i = 0; i < triangle.size(); ++i) triangle[i].position = transform.apply(corners[i]);
        addShape(*batcher_, *region_, triangle, nullptr, paint);
    }
}

void Renderer::pushClipRect(const Transform& transform, const Rect& rect) {
    // The stencil does not change here, but its state is stored so that `popClip` finds an entry
    // for this clip as well.
    clips_.push_back({batcher_->stencil()});
    region_->push(cornersOf(toPixels(transform), rect));
}

void Renderer::pushStencil(const std::function<void()>& drawStencil, bool inverted, double alphaThreshold) {
    const StencilUse outer = batcher_->stencil();
    clips_.push_back({outer});
    region_->pushUnchanged();
    // Beyond the buffer's eight bits, and inside a stencil's own shape, a stencil does not clip.
    const auto bit = static_cast<uint8_t>(1U << std::countr_one(outer.testMask));
    if (bit == 0 || outer.writeBit != 0) return;

    // The shape is drawn without testing the stencils around it. It may mark pixels outside them,
    // but the test set afterwards asks for the outer bits as well.
    batcher_->setStencil({.writeBit = bit, .alphaThreshold = alphaThreshold < 1 ? alphaThreshold : -1}, bit);
    drawStencil();
    // Inside a first stencil with mask 1 and value 1, a second one gives mask 3 and value 3, or
    // value 1 when inverted: drawing is then kept where the new bit is clear.
    batcher_->setStencil({.testMask = static_cast<uint8_t>(outer.testMask | bit),
                          .testValue = static_cast<uint8_t>(outer.testValue | (inverted ? 0 : bit))});
}

// Needs a matching push, since the last entry is read unchecked.
void Renderer::popClip() {
    const StencilUse outer = clips_.back().stencil;
    clips_.pop_back();
    region_->pop();
    // An equal mask means that the clip was a rectangle or a stencil that did not clip; the
    // batcher's state is then already the outer one.
    if (outer.testMask != batcher_->stencil().testMask) batcher_->setStencil(outer);
}

bool Renderer::isUnseen(uint8_t alpha) const {
    // While a stencil's shape is drawn even alpha 0 counts: no colour is written then, and the
    // alpha threshold decides what is marked.
    return alpha == 0 && batcher_->stencil().writeBit == 0;
}

// Scales after the transform: `a`, `c` and `tx` make up x, while `b`, `d` and `ty` make up y.
Transform Renderer::toPixels(const Transform& transform) const {
    const auto [x, y] = pixelScale_;
    return {transform.a * x, transform.b * y, transform.c * x, transform.d * y, transform.tx * x, transform.ty * y};
}

}  // namespace morvask
