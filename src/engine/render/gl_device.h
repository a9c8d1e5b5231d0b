#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/batcher.h"
#include "engine/render/shader_cache.h"

namespace morvask {

/// Draws batched frames with the current OpenGL ES 2 context and owns everything that lives in it.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();

    void draw(const Batcher& frame);
    /// Draws the frame last drawn once more with the same OpenGL calls, its texture uploads included, and none of the
    /// work that chose them; the frame's batches must be unchanged, and the device must keep what it decodes.
    void redraw(const Batcher& frame);
    /// Whether the pictures decoded from files for a frame's uploads are kept until the next frame, for `redraw`.
    /// Otherwise each is let go once uploaded, as the context has copied it. Turned off, it lets go of those it kept.
    void setKeepsDecoded(bool keeps);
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

    /// What the context is known to hold, so that calls that would change nothing are left out.
    struct Bindings {
        std::array<unsigned, kMaxTextureUnits> textures{};
        unsigned activeUnit = 0;
        /// Unknown after the stencil buffer was erased, which changes its write mask.
        std::optional<StencilUse> stencil;
    };

    /// A texture's sampling set, and its pixels uploaded if `image` is set: whole, or the rows given.
    struct Sent {
        unsigned id = 0;
        bool nearestSampling = false;
        const Image* image = nullptr;
        Texture::Rows rows;
    };

    void drawBatches(const Batcher& frame);
    void drawBatch(const Batch& batch, PixelSize surface, std::span<const unsigned> textureIds);
    /// Draws the quads of some vertices with the shared indices, which reach a limited number of vertices from where
    /// the vertex arrays start: beyond it they are made to start further on.
    void drawQuads(int firstVertex, int vertexCount);
    /// Makes the vertex arrays start at that vertex of the buffer.
    void pointAttributes(int firstVertex);
    /// Fills the vertex buffer, which keeps its size from frame to frame: made anew, a buffer would make the driver
    /// allocate its storage.
    void uploadVertices(std::span<const Vertex> vertices);
    void bindTexture(unsigned unit, unsigned id);
    void applyStencil(const StencilUse& stencil);
    /// Makes the copy of the texture, or brings it up to date, and gives its name.
    unsigned update(const TexturePtr& texture);
    /// Drops the copies of textures that are gone and, above the memory budget, of those unused for longest.
    void trimUploads();
    Uploads::iterator drop(Uploads::iterator upload);

    ShaderCache shaders_;
    unsigned vertexBuffer_ = 0;
    size_t vertexBufferBytes_ = 0;
    /// The vertex of the buffer at which the vertex arrays start.
    int attributesStart_ = 0;
    /// The indices of as many quads as they can reach, made once.
    unsigned indexBuffer_ = 0;
    Bindings bound_;
    /// The textures of the frame's batches, in order, as the device names them.
    std::vector<unsigned> textureIds_;
    Uploads uploads_;
    /// What the last frame sent of its textures, in order, and the pictures it decoded for that, if it keeps them.
    std::vector<Sent> sent_;
    std::deque<Image> decoded_;
    bool keepsDecoded_ = false;
    size_t uploadedBytes_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace morvask
