#include "engine/render/batcher.h"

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
    vertices_.clear();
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

    const auto addVertex = [&](const Corner& corner) {
        vertices_.push_back({static_cast<float>(corner.position.x), static_cast<float>(corner.position.y),
                             static_cast<float>(corner.uv.x), static_cast<float>(corner.uv.y), paint.color, unit,
                             paint.gray});
    };
    for (size_t i = 2; i < polygon.size(); ++i) {
        addVertex(polygon[0]);
        addVertex(polygon[i - 1]);
        addVertex(polygon[i]);
        batches_.back().vertexCount += 3;
    }
}

void Batcher::startBatch(StencilUse stencil) {
    Batch& batch = batches_.emplace_back();
    batch.firstVertex = static_cast<int>(vertices_.size());
    batch.stencil = stencil;
    area_ = texturedArea_ = 0;
}

uint8_t Batcher::unitFor(const TexturePtr& texture, double area) {
    Batch* batch = &batches_.back();
    int unit = 0;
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
    return static_cast<uint8_t>(unit);
}

}  // namespace morvask
