#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/text/glyph_atlas.h"

namespace morvask {
namespace {

constexpr int kUnitsPerPixel = 64;
/// Narrow letters look unevenly spaced when they can only start on whole pixels.
constexpr double kLatinStepsPerPixel = 4;
constexpr double kBoldIdeographShare = 0.4;

int toUnits(double pixels) {
    return static_cast<int>(std::lround(pixels * kUnitsPerPixel));
}

/// An outline in the text's own colour makes it bold, and would close the gaps between the strokes of Chinese.
double outlineGrowth(const TextStyle& style, char32_t character) {
    const bool wouldClog = style.outline->color == style.color && isIdeographic(character);
    return wouldClog ? style.outline->thickness * kBoldIdeographShare : style.outline->thickness;
}

/// Asks for the first lines of a text's glyphs: the processor streams the rest of a long text by itself once it reads
/// on. Inlined always: a function that only prefetches counts as doing nothing to the optimiser, and its calls are
/// dropped with it.
[[gnu::always_inline]] inline void askForFirstLines(const std::vector<TexelQuad>& quads) {
    constexpr size_t kLines = 4;
    constexpr size_t kLineBytes = 64;
    if (quads.empty()) return;
    const auto* first = reinterpret_cast<const char*>(quads.data());
    const size_t bytes = std::min(quads.size() * sizeof(TexelQuad), kLines * kLineBytes);
    for (size_t offset = 0; offset < bytes; offset += kLineBytes) __builtin_prefetch(first + offset);
    // The glyphs need not start on a line.
    __builtin_prefetch(first + bytes - 1);
}

}  // namespace

void TextMesh::addLine(std::u32string_view characters, Vec2 corner) {
    Vec2 pen{corner.x, corner.y + Typeface::descent(style_.fontSize)};
    for (const char32_t character : characters) {
        if (character > U' ') {
            addGlyph(faces_, character, pen, 0);
            if (style_.outline) addGlyph(outlines_, character, pen, outlineGrowth(style_, character));
        }
        pen.x += characterWidth(character, style_.fontSize);
    }
}

void TextMesh::draw(Renderer& renderer, const DrawState& state) const {
    if (style_.shadow) drawRuns(renderer, state, faces_, style_.shadow->color, style_.shadow->offset);
    if (style_.outline) drawRuns(renderer, state, outlines_, style_.outline->color);
    drawRuns(renderer, state, faces_, style_.color);
}

void TextMesh::prefetch() const {
    askForFirstLines(faces_.quads);
    askForFirstLines(outlines_.quads);
}

void TextMesh::addGlyph(Glyphs& glyphs, char32_t character, Vec2 pen, double growth) const {
    const double steps = isIdeographic(character) ? 1 : kLatinStepsPerPixel;
    const double x = std::round(pen.x * pixelScale_.x * steps) / steps;
    const auto [page, quad] = GlyphAtlas::get().glyph({.character = character,
                                                       .emWidth = toUnits(style_.fontSize * pixelScale_.x),
                                                       .emHeight = toUnits(style_.fontSize * pixelScale_.y),
                                                       .shift = toUnits(x - std::floor(x)),
                                                       .growth = toUnits(growth * pixelScale_.y)});
    if (!page) return;
    // The atlas places a glyph on whole pixels, texel for texel.
    glyphs.quads.push_back({.x = static_cast<int32_t>(quad.place.x + std::floor(x)),
                            .y = static_cast<int32_t>(quad.place.y + std::round(pen.y * pixelScale_.y)),
                            .left = static_cast<uint16_t>(quad.source.x),
                            .top = static_cast<uint16_t>(quad.source.y),
                            .width = static_cast<uint16_t>(quad.source.width),
                            .height = static_cast<uint16_t>(quad.source.height)});
    if (!glyphs.page) {
        glyphs.page = page;
    } else if (page != (glyphs.pageChanges.empty() ? glyphs.page : glyphs.pageChanges.back().page)) {
        glyphs.pageChanges.push_back({glyphs.quads.size() - 1, page});
    }
}

void TextMesh::drawRuns(Renderer& renderer, DrawState state, const Glyphs& glyphs, Color color, Vec2 offset) const {
    const auto [scaleX, scaleY] = pixelScale_;
    const Transform& node = state.transform;
    const Vec2 origin = node.apply(offset);
    state.transform = {node.a / scaleX,
                       node.b / scaleX,
                       node.c / scaleY,
                       node.d / scaleY,
                       std::round(origin.x * scaleX) / scaleX,
                       std::round(origin.y * scaleY) / scaleY};
    state = state.tinted(color);
    const std::span<const TexelQuad> quads = glyphs.quads;
    const TexturePtr* page = &glyphs.page;
    size_t first = 0;
    for (const Glyphs::PageChange& change : glyphs.pageChanges) {
        renderer.drawQuads(state, *page, quads.subspan(first, change.first - first));
        page = &change.page;
        first = change.first;
    }
    renderer.drawQuads(state, *page, quads.subspan(first));
}

}  // namespace morvask
