#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/image.h"

namespace morvask {

/// One way of drawing a character. Lengths are in 64ths of a surface pixel.
struct GlyphShape {
    char32_t character = 0;
    int emWidth = 0;
    int emHeight = 0;
    /// How far the pen stands to the right of a pixel's edge.
    int shift = 0;
    /// How far the shape is grown on all sides, which makes its outline.
    int growth = 0;

    auto operator<=>(const GlyphShape&) const = default;
};

struct GlyphBitmap {
    PixelSize size;
    /// From the pen to the bitmap's top left corner, y up.
    int left = 0;
    int top = 0;
    /// One byte per pixel, from the top row down.
    std::vector<uint8_t> coverage;
};

/// The one typeface of all texts, Latin and Chinese: Noto Sans CJK, or the nearest that the system has.
class Typeface {
public:
    /// Opened on first use and kept for the process. Throws when the system has no font at all.
    static Typeface& standard();
    ~Typeface();

    /// How far the pen moves. It does not depend on the window's scale, so neither does any layout.
    double advance(char32_t character, double fontSize) const;
    /// Whether the font has the character; one that it lacks is drawn as its empty box.
    bool has(char32_t character) const;
    static double lineHeight(double fontSize);
    /// From the bottom of a line to its baseline.
    static double descent(double fontSize);

    /// A Latin character's outline is loaded once for all the shifts it is drawn at; an ideograph's, which stands on
    /// whole pixels, every time.
    GlyphBitmap rasterize(const GlyphShape& shape);
    /// Lets go of the kept outlines, as the atlas does of its glyphs when its page is full.
    void forgetOutlines();
    /// How many outlines were loaded and grown from the font since the start.
    int loadedOutlines() const { return loadedOutlines_; }

private:
    struct FreeType;

    Typeface();

    std::unique_ptr<FreeType> freeType_;
    int loadedOutlines_ = 0;
};

}  // namespace morvask
