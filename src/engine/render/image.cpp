#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace morvask {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and OpenGL as RGBA bytes");

/// Larger pictures fit no graphics device that we run on.
constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int readBigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | (static_cast<unsigned>(in.get()) & 0xff);
    return static_cast<int>(value);
}

PixelSize readPngSize(std::istream& in) {
    constexpr int kSizeOffset = 16;
    in.seekg(kSizeOffset);
    const int width = readBigEndian(in, 4);
    return {width, readBigEndian(in, 4)};
}

PixelSize readJpegSize(std::istream& in) {
    constexpr int kBaselineFrame = 0xffc0;
    constexpr int kProgressiveFrame = 0xffc2;
    while (in) {
        const int marker = readBigEndian(in, 2);
        const int length = readBigEndian(in, 2);
        if (length < 2) break;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            in.ignore(1);
            const int height = readBigEndian(in, 2);
            return {readBigEndian(in, 2), height};
        }
        in.seekg(length - 2, std::ios::cur);
    }
    return {};
}

}  // namespace

Image::Image(PixelSize size, Color fill) : size_{size}, pixels_(static_cast<size_t>(size.width * size.height), fill) {}

std::optional<Image> Image::load(const std::string& file) {
    if (!peekSize(file)) return std::nullopt;
    const Surface decoded{IMG_Load(file.c_str()), SDL_FreeSurface};
    if (!decoded) return std::nullopt;
    // A picture with an alpha channel usually decodes to the layout wanted, and needs no copy to convert it.
    const bool isRgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted{isRgba ? nullptr : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface};
    const SDL_Surface* rgba = isRgba ? decoded.get() : converted.get();
    if (!rgba) return std::nullopt;

    Image image{{rgba->w, rgba->h}};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(static_cast<void*>(&image.at(0, y)), row, static_cast<size_t>(rgba->w) * sizeof(Color));
    }
    return image;
}

std::optional<PixelSize> Image::peekSize(const std::string& file) {
    constexpr int kPngSignature = 0x8950;
    constexpr int kJpegSignature = 0xffd8;
    std::ifstream in{file, std::ios::binary};
    const int signature = readBigEndian(in, 2);
    PixelSize size;
    if (signature == kPngSignature) size = readPngSize(in);
    if (signature == kJpegSignature) size = readJpegSize(in);
    if (!in || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide) {
        return std::nullopt;
    }
    return size;
}

bool Image::savePng(const std::string& file) const {
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), size_.width,
                                                             size_.height, 32, size_.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Image::premultiplyAlpha() {
    for (Color *pixel = pixels_.data(), *end = pixel + pixels_.size(); pixel != end; ++pixel) {
        const int alpha = pixel->a;
        if (alpha == 255) continue;
        pixel->r = static_cast<uint8_t>((pixel->r * alpha + 127) / 255);
        pixel->g = static_cast<uint8_t>((pixel->g * alpha + 127) / 255);
        pixel->b = static_cast<uint8_t>((pixel->b * alpha + 127) / 255);
    }
}

void Image::flipVertically() {
    for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&at(0, top), &at(0, top) + size_.width, &at(0, bottom));
    }
}

}  // namespace morvask
