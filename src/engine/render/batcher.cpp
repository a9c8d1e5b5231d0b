#include "engine/render/batcher.h"

#include <algorithm>
#include <bit>

namespace morvask {
namespace {

/// The needless texture samples that one saved draw call is worth, in whole surfaces.
constexpr double kWasteBudget = 0.25;

}  // namespace

int samplersFor(int textureCount) {
    return textureCount == 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(textureCount)));
}

void Batcher::begin(PixelSize surface) {
    surface_ = surface;
    vertexCount_ = 0;
    triangleCount_ = 0;
    batches_.clear();
    startBatch({});
}

void Batcher::setStencil(const StencilUse& stencil, uint8_t eraseBit) {
    startBatch(stencil);
    batches_.back().eraseBit = eraseBit;
}

void Batcher::add(std::span<const Corner> polygon, const TexturePtr& texture, Paint paint, double area) {
    const uint8_t unit = unitFor(texture, area);
    area_ += area;
    if (texture) texturedArea_ += area;

    if (polygon.size() < 3) return;

    // Quads, which the device draws with one shared list of indices: the fan from the first corner taken two
    // triangles at a time, (0, 1, 2, 3), (0, 3, 4, 5) and so on. A fan of an odd number of triangles ends on its last
    // corner twice, which makes a triangle of no area that covers no pixel. The storage only grows, and is written in
    // place, field by field: a vertex made whole first and then copied went through the stack, whose narrow writes a
    // wide read has to wait for.
    const size_t last = polygon.size() - 1;
    const size_t count = kQuadCorners * (last / 2);
    if (vertices_.size() < vertexCount_ + count) vertices_.resize(std::max(2 * vertices_.size(), vertexCount_ + count));
    Vertex* out = vertices_.data() + vertexCount_;
    vertexCount_ += count;
    const auto put = [&](const Corner& corner) {
        out->x = static_cast<float>(corner.position.x);
        out->y = static_cast<float>(corner.position.y);
        out->u = static_cast<float>(corner.uv.x);
        out->v = static_cast<float>(corner.uv.y);
        out->color = paint.color;
        out->unit = unit;
        out->gray = paint.gray;
        ++out;
    };
    if (last == 3) {
        // A rectangle left whole by the clips: nearly every shape.
        put(polygon[0]);
        put(polygon[1]);
        put(polygon[2]);
        put(polygon[3]);
    } else {
        for (size_t next = 1; next < last; next += 2) {
            put(polygon[0]);
            put(polygon[next]);
            put(polygon[next + 1]);
            put(polygon[std::min(next + 2, last)]);
        }
    }
    triangleCount_ += static_cast<int>(last - 1);
    batches_.back().vertexCount += static_cast<int>(count);
}

void Batcher::startBatch(StencilUse stencil) {
    Batch& batch = batches_.emplace_back();
    batch.firstVertex = static_cast<int>(vertexCount_);
    batch.stencil = stencil;
    area_ = texturedArea_ = 0;
}

uint8_t Batcher::unitFor(const TexturePtr& texture, double area) {
    Batch* batch = &batches_.back();
    // A batch holds each texture once.
    int unit =
        lastUnit_ < batch->textureCount && batch->textures[static_cast<size_t>(lastUnit_)] == texture ? lastUnit_ : 0;
    while (unit < batch->textureCount && batch->textures[static_cast<size_t>(unit)] != texture) ++unit;
    const int textureCount = texture ? std::max(batch->textureCount, unit + 1) : batch->textureCount;

    const double samples = (area_ + area) * samplersFor(textureCount);
    const double waste = samples - texturedArea_ - (texture ? area : 0);
    if (textureCount > kMaxTextureUnits || waste > kWasteBudget * surface_.width * surface_.height) {
        startBatch(batch->stencil);
        batch = &batches_.back();
        unit = 0;
    }

    if (!texture) return Vertex::kNoUnit;
    if (unit == batch->textureCount) batch->textures[static_cast<size_t>(batch->textureCount++)] = texture;
    lastUnit_ = unit;
    return static_cast<uint8_t>(unit);
}

}  // namespace morvask
