#pragma once

#include <map>
#include <memory>

#include "engine/render/batcher.h"
#include "engine/render/shader_cache.h"

namespace morvask {

/// Draws batched frames with the current OpenGL ES 2 context and owns everything that lives in it.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();

    void draw(const Batcher& frame);
    static Image readPixels(PixelSize surface);

private:
    /// The device's copy of a texture.
    struct Upload {
        unsigned id = 0;
        size_t bytes = 0;
        bool nearestSampling = false;
        uint64_t lastFrame = 0;
    };
    using Uploads = std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>>;

    void drawBatch(const Batch& batch, PixelSize surface);
    /// Makes the copy of the texture, or brings it up to date.
    void update(const TexturePtr& texture);
    /// Drops the copies of textures that are gone and, above the memory budget, of those unused for longest.
    void trimUploads();
    Uploads::iterator drop(Uploads::iterator upload);

    ShaderCache shaders_;
    unsigned vertexBuffer_ = 0;
    Uploads uploads_;
    size_t uploadedBytes_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace morvask
