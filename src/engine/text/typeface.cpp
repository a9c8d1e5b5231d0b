/*
 * Finds a font through Fontconfig, opens it with FreeType, and gives out advances and glyph
 * bitmaps. `advance` works in the font's own units and is unaffected by the size that `load` sets
 * on the shared face. `rasterize` gets an outline, kept or fresh, and renders it at the asked
 * shift; kept outlines stay until `forgetOutlines` or the end of the typeface.
 */
#include "engine/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/text/text_layout.h"

namespace morvask {
namespace {

constexpr const char* kFontPattern = "Noto Sans CJK SC:style=Regular:lang=zh-cn:scalable=true";
/// The font's own line pitch leaves room for marks that no text here has; screens are laid out for a tighter one.
constexpr double kLineHeight = 1.2;
/// Centres capitals, digits and Chinese characters in the line.
constexpr double kDescent = 0.23;

struct FontFile {
    std::string path;
    int index = 0;
};

// Gives an empty path when nothing matches, which then makes the constructor throw.
FontFile findFont() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern)), FcPatternDestroy};
    // Fontconfig expects both substitutions before a match: they add the system's rules and the
    // defaults for whatever the pattern leaves open.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match{FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy};

    FontFile file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        // `path` points into `match`, so it is copied before the pattern is destroyed. The index
        // picks a face within a collection file.
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    }
    return file;
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{{static_cast<int>(source.width), static_cast<int>(source.rows)}, glyph.left, glyph.top, {}};
    for (int y = 0; y < bitmap.size.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width; copying row by row
        // leaves the padding out.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
    }
    return bitmap;
}

}  // namespace

// Owns the FreeType handles and the kept outlines. Its destructor also cleans up when the
// typeface's constructor throws halfway, so the handles start as null.
struct Typeface::FreeType {
    /// A shape but for its shift.
    using OutlineKey = std::tuple<char32_t, int, int, int>;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    /// The size that the face was set to last, which a change of size costs to set again.
    std::pair<int, int> emSize;
    std::map<OutlineKey, FT_Glyph> outlines;

    // Glyphs and stroker go before the library that they were made with. Closing the library
    // closes the face too.
    ~FreeType() {
        forget();
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    void forget() {
        for (const auto& [key, outline] : outlines) FT_Done_Glyph(outline);
        outlines.clear();
    }

    /// The shape's outline, grown, at the pen's own origin; null when the font has none. Owned by the caller.
    FT_Glyph load(const GlyphShape& shape) {
        if (emSize != std::pair{shape.emWidth, shape.emHeight}) {
            // With a resolution of 0 FreeType assumes 72 dpi, where a point is a pixel, so 64ths
            // of a pixel go in as they are: 1536 for 24 pixels. `emSize` changes after success, so
            // a failed size is tried again.
            if (FT_Set_Char_Size(face, shape.emWidth, shape.emHeight, 0, 0)) return nullptr;
            emSize = {shape.emWidth, shape.emHeight};
        }
        FT_Glyph glyph = nullptr;
        // Light hinting snaps shapes vertically and leaves horizontal positions alone, which suits
        // shifts within a pixel. Embedded bitmaps are refused because the stroker needs an
        // outline.
        if (FT_Load_Char(face, shape.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return nullptr;
        }
        if (shape.growth > 0) {
            FT_Stroker_Set(stroker, shape.growth, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the glyph with its outer border and frees the plain one. The border is
            // filled when rendered, so it also lies under the letter's face.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        }
        return glyph;
    }
};

Typeface& Typeface::standard() {
    static Typeface typeface;
    return typeface;
}

Typeface::Typeface() : freeType_{std::make_unique<FreeType>()} {
    FT_Library& library = freeType_->library;
    FT_Face& face = freeType_->face;
    FT_Stroker& stroker = freeType_->stroker;
    const FontFile file = findFont();
    // The order matters: the face and the stroker both need the library, and `||` stops at the
    // first failure.
    if (FT_Init_FreeType(&library) || FT_New_Face(library, file.path.c_str(), file.index, &face) ||
        FT_Stroker_New(library, &stroker)) {
        throw std::runtime_error{"no usable font was found; install Noto Sans CJK"};
    }
}

Typeface::~Typeface() = default;

double Typeface::advance(char32_t character, double fontSize) const {
    const FT_Face face = freeType_->face;
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    // Scales from font units: 500 units of an em of 1000 at size 24 move the pen by 12.
    return static_cast<double>(units) * fontSize / face->units_per_EM;
}

bool Typeface::has(char32_t character) const {
    // Index 0 stands for a missing glyph.
    return FT_Get_Char_Index(freeType_->face, character) != 0;
}

double Typeface::lineHeight(double fontSize) {
    // Rounded to whole units: size 24 gives 28.8, so 29.
    return std::round(fontSize * kLineHeight);
}

double Typeface::descent(double fontSize) {
    return fontSize * kDescent;
}

GlyphBitmap Typeface::rasterize(const GlyphShape& shape) {
    const bool isKept = !isIdeographic(shape.character);
    // The key leaves out the shift: a letter drawn at shifts 0, 16, 32 and 48 needs one outline
    // and four bitmaps.
    const FreeType::OutlineKey key{shape.character, shape.emWidth, shape.emHeight, shape.growth};
    const auto kept = isKept ? freeType_->outlines.find(key) : freeType_->outlines.end();
    FT_Glyph outline = kept != freeType_->outlines.end() ? kept->second : nullptr;
    if (!outline) {
        outline = freeType_->load(shape);
        if (!outline) return {};
        ++loadedOutlines_;
        // From here the map owns the outline; one that is not kept is freed at the end of this
        // method.
        if (isKept) freeType_->outlines.emplace(key, outline);
    }
    // The bitmap is made from the outline moved by the shift, which stays as it is.
    FT_Glyph glyph = outline;
    FT_Vector pen{shape.shift, 0};
    // `false` keeps FreeType from freeing the outline, which the map may own. On success `glyph`
    // points to a new bitmap glyph, which is freed separately once its pixels are copied.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &pen, false) == 0;
    GlyphBitmap bitmap = drawn ? copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
    if (drawn && glyph != outline) FT_Done_Glyph(glyph);
    if (!isKept) FT_Done_Glyph(outline);
    return bitmap;
}

void Typeface::forgetOutlines() {
    freeType_->forget();
}

}  // namespace morvask
