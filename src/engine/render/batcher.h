#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace morvask {

/// The number of texture units that every ES 2 device has.
inline constexpr int kMaxTextureUnits = 8;

/// A corner of a shape. The position is in surface pixels from the lower left.
struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// What all corners of a shape have in common.
struct Paint {
    /// Premultiplied; an alpha of 0 makes the shape additive, so blending never has to be switched.
    Color color;
    bool gray = false;
};

/// A corner as the shader reads it.
struct Vertex {
    /// The `unit` of a shape without a picture.
    static constexpr uint8_t kNoUnit = 255;

    float x, y;
    float u, v;
    Color color;
    uint8_t unit;
    uint8_t gray;
};

/// How a batch uses the stencil buffer, in which every nested stencil clip owns one bit.
struct StencilUse {
    /// Pixels are drawn where the buffer's `testMask` bits equal `testValue`.
    uint8_t testMask = 0;
    uint8_t testValue = 0;
    /// When not 0, the batch sets this bit and draws nothing visible.
    uint8_t writeBit = 0;
    /// Pixels of at most this alpha do not set the bit.
    double alphaThreshold = 0;
};

/// The number of corners that one quad of the device's shared index list has: its two triangles are (0, 1, 2) and
/// (0, 2, 3).
inline constexpr int kQuadCorners = 4;
/// The indices that draw one quad.
inline constexpr int kQuadIndices = 6;

/// The triangles of one draw call, in quads of `kQuadCorners` vertices.
struct Batch {
    int firstVertex = 0;
    int vertexCount = 0;
    std::array<TexturePtr, kMaxTextureUnits> textures;
    int textureCount = 0;
    StencilUse stencil;
    /// The stencil bit to erase before drawing.
    uint8_t eraseBit = 0;
};

/// Groups shapes, in the order given, into as few batches as is worth while.
///
/// A batch draws from several textures at once, but a software rasteriser then samples each of them for every pixel.
/// Small shapes therefore share batches freely, while large ones get a batch of their own.
class Batcher {
public:
    void begin(PixelSize surface);
    /// Applies to the shapes that follow.
    void setStencil(const StencilUse& stencil, uint8_t eraseBit = 0);
    const StencilUse& stencil() const { return batches_.back().stencil; }
    /// Adds a convex polygon that covers about `area` pixels. `texture` may be null.
    void add(std::span<const Corner> polygon, const TexturePtr& texture, Paint paint, double area);

    PixelSize surface() const { return surface_; }
    std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }
    /// Some may hold no vertices.
    std::span<const Batch> batches() const { return batches_; }
    /// Those of the shapes added, each polygon's fan whole, which leaves out the empty ones that round a fan up to
    /// quads.
    int triangleCount() const { return triangleCount_; }

private:
    void startBatch(StencilUse stencil);
    uint8_t unitFor(const TexturePtr& texture, double area);

    PixelSize surface_;
    /// The frame's vertices are the first `vertexCount_`; the rest is room kept from earlier frames.
    std::vector<Vertex> vertices_;
    size_t vertexCount_ = 0;
    int triangleCount_ = 0;
    std::vector<Batch> batches_{1};
    /// Pixels that the open batch covers, and how many of them show a texture.
    double area_ = 0;
    double texturedArea_ = 0;
    /// The open batch's unit of the texture last added, which the next shape most often shares: the glyphs of a text.
    int lastUnit_ = 0;
};

/// The number of samplers of the shader that draws a batch with that many textures.
int samplersFor(int textureCount);

}  // namespace morvask
