/*
 * Turns a batched frame into OpenGL ES 2 calls in two passes: `draw` first creates or updates the
 * textures that the batches use, then draws the batches from one vertex buffer with one shared set
 * of quad indices. The first pass leaves texture names in `textureIds_`, in batch order, and its
 * uploads in `sent_`, which lets `redraw` repeat both passes without choosing anew. `bound_`
 * mirrors the texture bindings and the stencil state so that calls without effect are skipped;
 * code that changes either directly must correct the mirror too. Copies of textures are trimmed
 * after the drawing, when the frame no longer needs their names.
 */
#include "engine/render/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "base/log.h"

namespace morvask {
namespace {

// 96 MiB of pixels at four bytes each: six textures of 2048 by 2048 fill it. The limit is soft, as
// `trimUploads` exceeds it rather than drop a texture drawn lately.
constexpr size_t kTextureBudget = size_t{96} << 20;
/// A texture drawn within this many frames stays even above the budget: decoding it again would stutter.
constexpr uint64_t kRecentFrames = 120;
/// The vertices that 16-bit indices, all that every ES 2 device reads, can tell apart.
constexpr int kIndexedVertices = 1 << 16;

// `offset` counts bytes into the buffer bound to GL_ARRAY_BUFFER, which OpenGL takes in the guise
// of a pointer, so the vertex buffer must be bound here.
void describeAttribute(GLuint slot, GLint count, GLenum type, GLboolean normalized, size_t offset) {
    glVertexAttribPointer(slot, count, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

/// (0, 1, 2), (0, 2, 3) for every quad of four vertices, as far as the indices reach.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(kIndexedVertices / kQuadCorners * kQuadIndices);
    // The last quad starts at 65532 and ends at 65535, the largest value a GLushort holds, so the
    // cast loses nothing.
    for (int corner = 0; corner < kIndexedVertices; corner += kQuadCorners) {
        for (const int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(corner + offset));
    }
    return indices;
}

// Acts on the texture bound to the active unit, which keeps these settings. ES 2 needs the
// clamping for sides that are no power of two, and a filter without mipmaps because none are
// uploaded: with the default one the texture would count as incomplete.
void setSampling(bool nearest) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A file that fails to decode becomes one transparent pixel, so the frame goes on, and the upload
// made of it keeps the file from being tried again on every frame. The colours are premultiplied
// because the blending in `drawBatches` expects it.
Image decode(const std::string& file) {
    std::optional<Image> image = Image::load(file);
    if (!image) {
        logError("ResErr", "cannot decode the image {}", file);
        return Image{{1, 1}};
    }
    image->premultiplyAlpha();
    return std::move(*image);
}

// The top row goes first, so v = 0 is the top of the picture. Returns the bytes counted against
// the budget: 256 by 256 pixels give 262144. The image must have at least one pixel.
size_t uploadWhole(const Image& image) {
    const auto [width, height] = image.size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    return static_cast<size_t>(width * height) * sizeof(Color);
}

// `bottom` is exclusive: rows 10 to 14 send four. The texture must already have its storage from
// `uploadWhole`, with the same width.
void uploadRows(const Image& image, Texture::Rows rows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, image.size().width, rows.bottom - rows.top, GL_RGBA,
                    GL_UNSIGNED_BYTE, &image.at(0, rows.top));
}

// The alpha threshold is left out, since it goes to the shader and not into the stencil state.
bool sameStencilState(const StencilUse& left, const StencilUse& right) {
    return left.testMask == right.testMask && left.testValue == right.testValue && left.writeBit == right.writeBit;
}

void eraseStencil(uint8_t bit) {
    // The bits above belong to clips nested deeper, which are over. Erasing the whole buffer is the fast case.
    glStencilMask(0xffU & ~(bit - 1U));
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (const GLuint slot : {kPositionAttribute, kUvAttribute, kColorAttribute, kKindAttribute}) {
        glEnableVertexAttribArray(slot);
    }
    pointAttributes(0);

    const std::vector<GLushort> indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

GlDevice::~GlDevice() {
    while (!uploads_.empty()) drop(uploads_.begin());
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
}

void GlDevice::draw(const Batcher& frame) {
    // Counted up before any `update`, so the first frame is 1 and differs from the `lastFrame` of
    // 0 in a fresh `Upload`, which would otherwise pass for one already handled.
    ++frame_;
    // `sent_` points into `decoded_`, so the two are emptied together.
    sent_.clear();
    decoded_.clear();
    // Updating a texture in mid-frame would make the driver finish what it has been given so far.
    textureIds_.clear();
    for (const Batch& batch : frame.batches()) {
        for (const TexturePtr& texture : std::span{batch.textures}.first(static_cast<size_t>(batch.textureCount))) {
            textureIds_.push_back(update(texture));
        }
    }
    drawBatches(frame);
    trimUploads();
}

void GlDevice::setKeepsDecoded(bool keeps) {
    keepsDecoded_ = keeps;
    if (keeps) return;
    // What the last frame sent can no longer be sent again.
    decoded_.clear();
    sent_.clear();
}

void GlDevice::redraw(const Batcher& frame) {
    if (!keepsDecoded_) throw std::logic_error{"the device drew its last frame without keeping what it uploaded"};
    for (const Sent& sent : sent_) {
        bindTexture(bound_.activeUnit, sent.id);
        setSampling(sent.nearestSampling);
        if (!sent.image) continue;
        // Equal rows stand for a picture sent whole, as `update` fills in `rows` only for a
        // partial upload.
        if (sent.rows.top == sent.rows.bottom) {
            uploadWhole(*sent.image);
        } else {
            uploadRows(*sent.image, sent.rows);
        }
    }
    drawBatches(frame);
}

void GlDevice::drawBatches(const Batcher& frame) {
    glViewport(0, 0, frame.surface().width, frame.surface().height);
    // Comes before the clear: a last batch that wrote stencil bits would have left the colour mask
    // off, and glClear would then leave the old picture standing.
    applyStencil({});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added to what the source's alpha leaves of the
    // background. Additive paint arrives with alpha 0 and keeps the whole background, so one blend
    // function serves both.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uploadVertices(frame.vertices());

    std::span<const unsigned> ids = textureIds_;
    for (const Batch& batch : frame.batches()) {
        drawBatch(batch, frame.surface(), ids.first(static_cast<size_t>(batch.textureCount)));
        // Moves on even when `drawBatch` had no vertices to draw, or later batches would get their
        // predecessors' textures.
        ids = ids.subspan(static_cast<size_t>(batch.textureCount));
    }
}

void GlDevice::pointAttributes(int firstVertex) {
    // The arrays keep the buffer that was bound when they were pointed, and what it holds is read at each draw.
    attributesStart_ = firstVertex;
    const size_t start = static_cast<size_t>(firstVertex) * sizeof(Vertex);
    describeAttribute(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, start + offsetof(Vertex, x));
    describeAttribute(kUvAttribute, 2, GL_FLOAT, GL_FALSE, start + offsetof(Vertex, u));
    describeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, start + offsetof(Vertex, color));
    // Two bytes starting at `unit`, not normalized, so the shader sees them as whole numbers,
    // while a colour byte of 255 arrives as 1.
    describeAttribute(kKindAttribute, 2, GL_UNSIGNED_BYTE, GL_FALSE, start + offsetof(Vertex, unit));
}

void GlDevice::uploadVertices(std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    if (vertices.size_bytes() > vertexBufferBytes_) {
        // Rounded up to a power of two, 5000 bytes to 8192, so that slowly growing frames seldom
        // need new storage. It never shrinks.
        vertexBufferBytes_ = std::bit_ceil(vertices.size_bytes());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferBytes_), nullptr, GL_STREAM_DRAW);
    }
    if (!vertices.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
    }
}

void GlDevice::bindTexture(unsigned unit, unsigned id) {
    // Returning here leaves the active unit as it was. Callers about to change the texture itself
    // therefore pass `bound_.activeUnit`, which makes sure that the texture is the one glTex calls
    // reach.
    if (bound_.textures.at(unit) == id) return;
    if (std::exchange(bound_.activeUnit, unit) != unit) glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
    bound_.textures.at(unit) = id;
}

void GlDevice::applyStencil(const StencilUse& stencil) {
    if (bound_.stencil && sameStencilState(*bound_.stencil, stencil)) return;
    bound_.stencil = stencil;
    const bool writes = stencil.writeBit != 0;
    (writes || stencil.testMask != 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glColorMask(!writes, !writes, !writes, !writes);
    glStencilMask(stencil.writeBit);
    // When writing, every fragment passes and puts `writeBit` into that one bit, the mask
    // shielding the others. When testing, mask 3 with value 1 draws only where the first bit is
    // set and the second clear.
    glStencilFunc(writes ? GL_ALWAYS : GL_EQUAL, writes ? stencil.writeBit : stencil.testValue, stencil.testMask);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

Image GlDevice::readPixels(PixelSize surface) {
    Image image{surface};
    glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    // OpenGL hands over the bottom row first, while an `Image` starts at the top.
    image.flipVertically();
    return image;
}

void GlDevice::drawBatch(const Batch& batch, PixelSize surface, std::span<const unsigned> textureIds) {
    // Done before the check for vertices: a stencil shape that draws nothing must still clear its
    // bit, or the clip would test against what an earlier one left.
    if (batch.eraseBit != 0) {
        eraseStencil(batch.eraseBit);
        bound_.stencil.reset();
    }
    if (batch.vertexCount == 0) return;

    const int samplers = samplersFor(batch.textureCount);
    for (int unit = 0; unit < samplers; ++unit) {
        // Spare samplers repeat the last texture; a stale binding would make the driver specialise the shader anew.
        bindTexture(static_cast<unsigned>(unit),
                    textureIds[std::min(static_cast<size_t>(unit), textureIds.size() - 1)]);
    }
    applyStencil(batch.stencil);
    // Blending hides a transparent pixel, but the stencil would be marked there all the same, so
    // only shapes written to it are tested by alpha.
    const bool testsAlpha = batch.stencil.writeBit != 0;
    shaders_.use(samplers, testsAlpha ? std::optional{batch.stencil.alphaThreshold} : std::nullopt, surface);
    drawQuads(batch.firstVertex, batch.vertexCount);
}

void GlDevice::drawQuads(int firstVertex, int vertexCount) {
    while (vertexCount > 0) {
        const int end = firstVertex + vertexCount;
        // With the arrays at 0, 10000 vertices from 60000 end at 70000, past the reach of 65536,
        // so the arrays move to 60000 and the indices start at 0 again. A run of 70000 from 0 is
        // split: 65536 vertices, then 4464 with the arrays moved to 65536.
        if (firstVertex < attributesStart_ || end > attributesStart_ + kIndexedVertices) {
            pointAttributes(end <= kIndexedVertices ? 0 : firstVertex);
        }
        const int count = std::min(vertexCount, attributesStart_ + kIndexedVertices - firstVertex);
        const auto firstIndex = static_cast<size_t>((firstVertex - attributesStart_) / kQuadCorners * kQuadIndices);
        glDrawElements(GL_TRIANGLES, count / kQuadCorners * kQuadIndices, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(GLushort)));
        firstVertex += count;
        vertexCount -= count;
    }
}

unsigned GlDevice::update(const TexturePtr& texture) {
    // Found by the texture itself: a key made of it first would count a weak reference up and down on every call.
    auto found = uploads_.find(texture);
    if (found == uploads_.end()) found = uploads_.emplace(texture, Upload{}).first;
    Upload& upload = found->second;
    // Marks the texture as used and handles it once a frame, however many batches share it.
    if (std::exchange(upload.lastFrame, frame_) == frame_) return upload.id;
    const bool isNew = upload.id == 0;
    const bool samplingChanged = upload.nearestSampling != texture->hasNearestSampling();
    const Texture::Rows edited = texture->takeEditedRows();
    if (!isNew && !samplingChanged && edited.top == edited.bottom) return upload.id;

    if (isNew) glGenTextures(1, &upload.id);
    bindTexture(bound_.activeUnit, upload.id);
    upload.nearestSampling = texture->hasNearestSampling();
    setSampling(upload.nearestSampling);
    Sent& sent = sent_.emplace_back(Sent{.id = upload.id, .nearestSampling = upload.nearestSampling});
    if (isNew && !texture->file().empty() && !keepsDecoded_) {
        // The context has its own copy once the call returns: the decoded picture goes at once, and a frame that
        // uploads several pictures holds only one of them at a time.
        upload.bytes = uploadWhole(decode(texture->file()));
        uploadedBytes_ += upload.bytes;
    } else if (isNew) {
        // `decoded_` is a deque, so adding a picture leaves the pointers to earlier ones valid.
        sent.image = texture->file().empty() ? &texture->pixels() : &decoded_.emplace_back(decode(texture->file()));
        upload.bytes = uploadWhole(*sent.image);
        uploadedBytes_ += upload.bytes;
    } else if (edited.top != edited.bottom) {
        sent.image = &texture->pixels();
        sent.rows = edited;
        uploadRows(*sent.image, edited);
    }
    return upload.id;
}

void GlDevice::trimUploads() {
    // Copies of textures that are gone are dropped whatever the budget says.
    for (auto upload = uploads_.begin(); upload != uploads_.end();) {
        upload = upload->first.expired() ? drop(upload) : std::next(upload);
    }
    while (uploadedBytes_ > kTextureBudget) {
        const auto oldest =
            std::ranges::min_element(uploads_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // At frame 500 a texture last drawn in frame 380 may go, one from 381 stays. If the oldest
        // is too recent, so are all others, and the loop ends above the budget. A dropped texture
        // that is drawn again is uploaded as new.
        if (oldest->second.lastFrame + kRecentFrames > frame_) break;
        drop(oldest);
    }
}

GlDevice::Uploads::iterator GlDevice::drop(Uploads::iterator upload) {
    glDeleteTextures(1, &upload->second.id);
    // Deleting unbinds it, and the name may come back for another texture.
    std::ranges::replace(bound_.textures, upload->second.id, 0U);
    uploadedBytes_ -= upload->second.bytes;
    return uploads_.erase(upload);
}

}  // namespace morvask
