/*
 * Lays the text out as a row of quads whenever the string changes, so that a draw only passes them
 * on with the font's one texture.
 */
#include "engine/nodes/bitmap_label.h"

#include "engine/text/text_layout.h"

namespace morvask {

BitmapLabel::BitmapLabel(const std::string& fontPath, std::string text) : font_{BitmapFontCache::get().find(fontPath)} {
    setAnchorPoint(anchor::kCentre);
    setString(std::move(text));
}

void BitmapLabel::setString(std::string text) {
    text_ = std::move(text);
    quads_.clear();
    double pen = 0;
    for (const char32_t character : decodeUtf8(text_)) {
        const auto glyph = font_->glyphs.find(character);
        if (glyph == font_->glyphs.end()) continue;
        // Moves a copy, never the font's own quad. With advances of 10 and 12, the second glyph
        // shifts by 10 and the width ends at 22.
        quads_.emplace_back(glyph->second.quad).place.x += pen;
        pen += glyph->second.advance;
    }
    setContentSize({pen, font_->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuads(state, font_->texture, quads_);
}

}  // namespace morvask
