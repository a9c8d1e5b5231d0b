#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/image.h"

namespace morvask {

/// A picture that can be drawn. It holds no graphics memory itself: the device uploads it when it is first drawn and
/// may drop the copy at any time.
class Texture {
public:
    /// The rows from `top` up to, but not including, `bottom`.
    struct Rows {
        int top = 0;
        int bottom = 0;
    };

    /// Stands for an image file, which is not decoded before it is drawn.
    Texture(std::string file, PixelSize size) : file_{std::move(file)}, size_{size} {}
    /// Stands for a picture in memory, whose colours are premultiplied by their alpha.
    explicit Texture(Image pixels) : size_{pixels.size()}, pixels_{std::move(pixels)} {}

    /// How many textures there are, in memory or standing for files.
    static int liveCount() { return live_; }

    PixelSize size() const { return size_; }
    /// Empty for a picture in memory.
    const std::string& file() const { return file_; }
    const Image& pixels() const { return pixels_; }

    /// Opens some rows of a picture in memory for painting.
    Image& edit(Rows rows) {
        const bool isFirstEdit = editedRows_.top == editedRows_.bottom;
        editedRows_ =
            isFirstEdit ? rows : Rows{std::min(editedRows_.top, rows.top), std::max(editedRows_.bottom, rows.bottom)};
        return pixels_;
    }
    /// The rows edited since the last call.
    Rows takeEditedRows() { return std::exchange(editedRows_, {}); }

    /// Switches from smooth to nearest-pixel sampling, which keeps tiles free of seams.
    void setNearestSampling(bool nearest) { nearestSampling_ = nearest; }
    bool hasNearestSampling() const { return nearestSampling_; }

private:
    struct Counted {
        Counted() { ++live_; }
        Counted(const Counted&) : Counted{} {}
        Counted& operator=(const Counted&) = default;
        ~Counted() { --live_; }
    };

    inline static int live_ = 0;
    Counted counted_;
    std::string file_;
    PixelSize size_;
    Image pixels_;
    Rows editedRows_;
    bool nearestSampling_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace morvask
