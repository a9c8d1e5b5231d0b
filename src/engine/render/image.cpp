/*
 * Loads PNG and JPEG files into gapless rows of RGBA pixels through SDL_image, and saves such
 * pixels as PNG. Loading first reads the size from the file's header, so a file of another format
 * or of excessive size never reaches the decoder. Colours stay straight unless premultiplying is
 * asked for; doing that twice to the same pixels would darken them, so each picture should go
 * through it once.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>

namespace morvask {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and OpenGL as RGBA bytes");

/// Larger pictures fit no graphics device that we run on.
constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bytes 1 and 2 give 258. At the end of the file each missing byte reads as 0xff, so callers
// must check the stream and not the value.
int readBigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | (static_cast<unsigned>(in.get()) & 0xff);
    return static_cast<int>(value);
}

PixelSize readPngSize(std::istream& in) {
    constexpr int kSizeOffset = 16;
    in.seekg(kSizeOffset);
    const int width = readBigEndian(in, 4);
    // Braces evaluate from left to right, so the height is read after the width, as the file
    // stores them.
    return {width, readBigEndian(in, 4)};
}

// Starts right behind the two signature bytes and hops from segment to segment until a frame
// header gives the size. Without one the result is an empty size, which `peekSize` rejects.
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
            // JPEG stores the height before the width, hence the separate variable.
            return {readBigEndian(in, 2), height};
        }
        // A segment's length counts its own two bytes, already read: a length of 16 skips 14 more.
        // Below 2 the hop would go backwards, so the loop stops above.
        in.seekg(length - 2, std::ios::cur);
    }
    return {};
}

}  // namespace

Image::Image(PixelSize size, Color fill) : size_{size}, pixels_(static_cast<size_t>(size.width * size.height), fill) {}

std::optional<Image> Image::load(const std::string& file, Alpha alpha) {
    if (!peekSize(file)) return std::nullopt;
    const Surface decoded{IMG_Load(file.c_str()), SDL_FreeSurface};
    if (!decoded) return std::nullopt;
    // A picture with an alpha channel usually decodes to the layout wanted, and a photograph to bytes of red, green
    // and blue: each row is copied over once, and only a picture that can be see-through is premultiplied.
    const Uint32 format = decoded->format->format;
    const bool isRgba = format == SDL_PIXELFORMAT_RGBA32;
    const bool isRgb = format == SDL_PIXELFORMAT_RGB24;
    const Surface converted{
        isRgba || isRgb ? nullptr : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
        SDL_FreeSurface};
    const SDL_Surface* source = isRgba || isRgb ? decoded.get() : converted.get();
    if (!source) return std::nullopt;

    Image image;
    image.size_ = {source->w, source->h};
    image.pixels_.reserve(static_cast<size_t>(source->w) * static_cast<size_t>(source->h));
    for (int y = 0; y < source->h; ++y) {
        // SDL may pad its rows, so each one is found by the pitch and not by width times pixel
        // size.
        const auto* row = static_cast<const uint8_t*>(source->pixels) + static_cast<ptrdiff_t>(y) * source->pitch;
        if (isRgb) {
            for (const uint8_t* pixel = row; pixel != row + 3 * source->w; pixel += 3)
                image.pixels_.push_back({pixel[0], pixel[1], pixel[2], 255});
            continue;
        }
        const auto* colours = reinterpret_cast<const Color*>(row);
        // `first` marks the start of the new row, so that the rows before it are not premultiplied
        // again.
        const auto first = image.pixels_.insert(image.pixels_.end(), colours, colours + source->w);
        if (alpha == Alpha::Premultiplied) premultiply(std::span{first, image.pixels_.end()});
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
    // An unknown signature leaves the size at 0 by 0 and fails here too, as does a PNG side too
    // large for an int, which turns negative.
    if (!in || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide) {
        return std::nullopt;
    }
    return size;
}

bool Image::savePng(const std::string& file) const {
    // The surface borrows the pixels without copying them. They are written as they stand, so a
    // premultiplied picture is saved premultiplied.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), size_.width,
                                                             size_.height, 32, size_.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Image::premultiplyAlpha() {
    premultiply(pixels_);
}

void Image::premultiply(std::span<Color> pixels) {
    for (Color& pixel : pixels) {
        const int alpha = pixel.a;
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        pixel.r = static_cast<uint8_t>((pixel.r * alpha + 127) / 255);
        pixel.g = static_cast<uint8_t>((pixel.g * alpha + 127) / 255);
        pixel.b = static_cast<uint8_t>((pixel.b * alpha + 127) / 255);
    }
}

void Image::flipVertically() {
    for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&at(0, top), &at(0, top) + size_.width, &at(0, bottom));
    }
}

}  // namespace morvask
