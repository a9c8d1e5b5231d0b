#pragma once

#include <span>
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

private:
    /// Glyphs on one page of the atlas, placed in surface pixels from the node's origin.
    struct Run {
        TexturePtr page;
        std::vector<Quad> quads;
    };

    void addGlyph(std::vector<Run>& runs, char32_t character, Vec2 pen, double growth) const;
    void drawRuns(Renderer& renderer, DrawState state, std::span<const Run> runs, Color color, Vec2 offset = {}) const;

    TextStyle style_;
    Vec2 pixelScale_;
    std::vector<Run> faces_;
    std::vector<Run> outlines_;
};

}  // namespace morvask
