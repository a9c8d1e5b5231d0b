#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace morvask {

/// A size in whole pixels of a picture or of the window.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A picture in memory. Rows run from the top down.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Color fill = {0, 0, 0, 0});

    /// How the colours of a decoded picture stand to its alpha.
    enum class Alpha { Straight, Premultiplied };

    /// Decodes a PNG or JPEG file; nothing when it is missing or damaged.
    static std::optional<Image> load(const std::string& file, Alpha alpha = Alpha::Straight);
    /// The size that a PNG or JPEG file declares, read without decoding it.
    static std::optional<PixelSize> peekSize(const std::string& file);
    bool savePng(const std::string& file) const;

    PixelSize size() const { return size_; }
    Color& at(int x, int y) { return pixels_[static_cast<size_t>(y * size_.width + x)]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<size_t>(y * size_.width + x)]; }

    void premultiplyAlpha();
    void flipVertically();

private:
    static void premultiply(std::span<Color> pixels);

    PixelSize size_;
    std::vector<Color> pixels_;
};

}  // namespace morvask
