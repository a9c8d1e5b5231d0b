#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace morvask {

/// The glyphs of a text, rasterised for one scale of the window so that each texel meets one pixel.
class TextMesh {
public:
    TextMesh(const TextStyle& style, Vec2 pixelScale) : style_{style}, pixelScale_{pixelScale} {}

    Vec2 pixelScale() const { return pixelScale_; }
    /// `corner` is the line's lower left, in the node's coordinates.
    void addLine(std::u32string_view characters, Vec2 corner);
    void draw(Renderer& renderer, const DrawState& state) const;
    /// Asks for the memory of the glyphs ahead of `draw`: they lie apart from the mesh.
    void prefetch() const;

private:
    /// Glyphs placed in surface pixels from the node's origin. Every frame reads them again: they are kept small and
    /// together, with the page of the atlas that the first lie on.
    struct Glyphs {
        /// Where the glyphs go on from a new page, as a full one was replaced: seldom.
        struct PageChange {
            size_t first = 0;
            TexturePtr page;
        };
        TexturePtr page;
        std::vector<TexelQuad> quads;
        std::vector<PageChange> pageChanges;
    };

    void addGlyph(Glyphs& glyphs, char32_t character, Vec2 pen, double growth) const;
    void drawRuns(Renderer& renderer, DrawState state, const Glyphs& glyphs, Color color, Vec2 offset = {}) const;

    TextStyle style_;
    Vec2 pixelScale_;
    Glyphs faces_;
    Glyphs outlines_;
};

}  // namespace morvask
