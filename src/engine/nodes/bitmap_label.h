#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/bitmap_font.h"

namespace morvask {

/// One line of text in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(const std::string& fontPath, std::string text = {});

    void setString(std::string text);
    const std::string& getString() const { return text_; }
    std::string shownText() const override { return text_; }
    /// Whether the font draws the character; the others are left out.
    bool draws(char32_t character) const { return font_->glyphs.contains(character); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    std::vector<Quad> quads_;
};

}  // namespace morvask
