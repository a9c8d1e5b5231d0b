#pragma once

#include <map>

#include "base/singleton.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace morvask {

/// Keeps every glyph that was drawn, and its outlines, on one texture page.
///
/// A full page is replaced by an empty one. It lives on for as long as some text still shows its glyphs.
class GlyphAtlas : public Singleton<GlyphAtlas> {
public:
    struct Glyph {
        /// Null for a glyph without ink.
        TexturePtr page;
        /// Placed relative to the pen, in surface pixels.
        Quad quad;
    };

    Glyph glyph(const GlyphShape& shape);
    void clear();
    /// How many glyphs have been rasterised since the start, for as long as it has lived.
    int rasterisedCount() const { return rasterised_; }

private:
    Glyph add(const GlyphBitmap& bitmap);

    std::map<GlyphShape, Glyph> glyphs_;
    TexturePtr page_;
    /// Glyphs fill shelves from left to right and from the top down.
    int shelfTop_ = 0;
    int shelfWidth_ = 0;
    int shelfHeight_ = 0;
    int rasterised_ = 0;
};

}  // namespace morvask
