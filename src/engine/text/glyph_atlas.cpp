/*
 * Packs rasterised glyphs into a shared texture page and remembers where each lies. `glyph`
 * answers from the map or has `add` copy a new bitmap onto the current shelf; when no shelf fits
 * any more, the map, the kept outlines and the page are dropped together.
 */
#include "engine/text/glyph_atlas.h"

namespace morvask {
namespace {

constexpr int kPageSide = 1024;
/// Empty pixels around each glyph, so that a scaled one fades out at its edge and picks up nothing of its neighbours.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(const GlyphShape& shape) {
    if (const auto found = glyphs_.find(shape); found != glyphs_.end()) return found->second;
    const Glyph glyph = add(Typeface::standard().rasterize(shape));
    ++rasterised_;
    // Stored after `add`, which may have emptied the map. Glyphs without a page are stored as
    // well, so they are not rasterised again.
    glyphs_.emplace(shape, glyph);
    return glyph;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    Typeface::standard().forgetOutlines();
    page_.reset();
    shelfTop_ = shelfWidth_ = shelfHeight_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphBitmap& bitmap) {
    const PixelSize cell{bitmap.size.width + 2 * kMargin, bitmap.size.height + 2 * kMargin};
    if (bitmap.coverage.empty() || cell.width > kPageSide || cell.height > kPageSide) return {};
    // A new shelf starts below the tallest glyph of the last: at width 1000, a cell of 30 would
    // end at 1030, past 1024.
    if (shelfWidth_ + cell.width > kPageSide) {
        shelfTop_ += shelfHeight_;
        shelfWidth_ = shelfHeight_ = 0;
    }
    if (shelfTop_ + cell.height > kPageSide) clear();
    if (!page_) page_ = std::make_shared<Texture>(Image{{kPageSide, kPageSide}});

    Image& pixels = page_->edit({shelfTop_, shelfTop_ + cell.height});
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x, ++coverage) {
            pixels.at(shelfWidth_ + kMargin + x, shelfTop_ + kMargin + y) = {*coverage, *coverage, *coverage,
                                                                             *coverage};
        }
    }

    // The bitmap's top is measured upwards from the pen, so its lower edge is top minus height:
    // top 10, height 12 and the margin give y = -3.
    const Quad quad{{bitmap.left - kMargin, bitmap.top - bitmap.size.height - kMargin, cell.width, cell.height},
                    {shelfWidth_, shelfTop_, cell.width, cell.height}};
    shelfWidth_ += cell.width;
    shelfHeight_ = std::max(shelfHeight_, cell.height);
    return {page_, quad};
}

}  // namespace morvask
