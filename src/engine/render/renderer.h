#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "engine/render/image.h"

namespace morvask {

class Batcher;
class ClipStack;
class GlDevice;
class Texture;

/// Channel by channel, as a tint acts.
constexpr Color multiply(Color left, Color right) {
    constexpr auto product = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {product(left.r, right.r), product(left.g, right.g), product(left.b, right.b), product(left.a, right.a)};
}

/// Where and how a node is drawn; handed down the tree.
struct DrawState {
    /// From the node's own coordinates to design coordinates.
    Transform transform;
    /// Multiplies everything drawn; its alpha is the opacity.
    Color color;
    bool gray = false;

    DrawState tinted(Color tint) const { return {transform, multiply(color, tint), gray}; }
};

enum class Blend : uint8_t { Normal, Additive };

/// One rectangle of a texture and the place that it goes to.
struct Quad {
    /// In the node's coordinates. A negative width or height mirrors the picture.
    Rect place;
    /// In texture pixels, from the top left corner.
    Rect source;
};

/// A rectangle of a texture shown texel for texel at a whole place, as a glyph is: a quarter of a `Quad`'s memory, for
/// the texts that every frame reads again.
struct TexelQuad {
    /// The lower left corner, in the node's coordinates.
    int32_t x = 0;
    int32_t y = 0;
    /// The top left corner, in texture pixels.
    uint16_t left = 0;
    uint16_t top = 0;
    /// Of the place and the source alike.
    uint16_t width = 0;
    uint16_t height = 0;
};

/// A quad whose corners in its texture are worked out already: what a sprite keeps of the picture it shows, so that
/// drawing it reads neither its frame nor its texture.
struct UvQuad {
    /// As a `Quad`'s.
    Rect place;
    /// The texture's edges as the shader reads them, from 0 to 1, measured from the top left corner.
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    /// The edges that `Renderer::drawQuads` works out for the quad, to the last bit.
    static UvQuad of(const Quad& quad, PixelSize textureSize);
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Collects the shapes of one frame in painter's order and draws them in few calls.
///
/// Only `submit` and `readPixels` touch OpenGL. They need a current ES 2 context with a stencil buffer, which must
/// outlive the renderer. Shapes outside the screen or the clip are dropped, so callers need not cull.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Starts a frame in which the design area is stretched over a black surface of the given size.
    void beginFrame(Size designSize, PixelSize surface);
    /// Draws what was collected since `beginFrame`; may be repeated. Throws when the shaders do not build.
    void submit();
    /// Draws the frame last submitted again with the very same OpenGL calls, its texture uploads included, but none
    /// of the work that chose them: what the calls alone cost. Only between `submit` and the next `beginFrame`, and
    /// only while the renderer keeps what it uploads (`setReplayable`).
    void resubmit();
    /// Whether the pictures that a frame decodes for its uploads are kept until the next frame, so that `resubmit` can
    /// send them again. Off, as in the game, each is let go once the context holds its own copy: a first frame of a
    /// base or a window uploads pictures of tens of megabytes. Turned off, it lets go of those it kept.
    void setReplayable(bool replayable);
    /// The submitted frame, to be read before the buffers are swapped.
    Image readPixels();
    FrameStats stats() const;

    /// Surface pixels per design pixel, per axis.
    Vec2 pixelScale() const { return pixelScale_; }
    /// Whether any of the rectangle can show within the present clip.
    bool isVisible(const Transform& transform, const Rect& rect) const;

    void drawQuads(const DrawState& state, const std::shared_ptr<Texture>& texture, std::span<const Quad> quads,
                   Blend blend = Blend::Normal);
    void drawQuads(const DrawState& state, const std::shared_ptr<Texture>& texture, std::span<const TexelQuad> quads);
    void drawQuads(const DrawState& state, const std::shared_ptr<Texture>& texture, std::span<const UvQuad> quads,
                   Blend blend = Blend::Normal);
    /// Both fill with `color` multiplied by the state's colour.
    void fillRect(const DrawState& state, const Rect& rect, Color color);
    void fillTriangles(const DrawState& state, std::span<const Vec2> corners, Color color);

    /// Confines drawing to a rectangle, which may be rotated, until `popClip`. Clips nest and cost no draw call.
    void pushClipRect(const Transform& transform, const Rect& rect);
    /// Confines drawing to what `drawStencil` covers (or, inverted, leaves free) until `popClip`. A picture covers
    /// the pixels where its alpha exceeds the threshold; with a threshold of 1 every shape counts whole.
    void pushStencil(const std::function<void()>& drawStencil, bool inverted, double alphaThreshold);
    void popClip();

private:
    struct Clip;

    template <class QuadType>
    void addQuads(const DrawState& state, const std::shared_ptr<Texture>& texture, std::span<const QuadType> quads,
                  Blend blend);
    bool isUnseen(uint8_t alpha) const;
    Transform toPixels(const Transform& transform) const;

    Vec2 pixelScale_{1, 1};
    std::vector<Clip> clips_;
    std::unique_ptr<ClipStack> region_;
    std::unique_ptr<Batcher> batcher_;
    std::unique_ptr<GlDevice> device_;
    bool isReplayable_ = false;
};

}  // namespace morvask
