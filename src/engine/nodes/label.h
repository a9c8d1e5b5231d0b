#pragma once

#include <optional>
#include <string>

#include "engine/scene/alignment.h"
#include "engine/scene/node.h"
#include "engine/text/text_mesh.h"

namespace morvask {

/// Plain text in one style, anchored at its centre. Its content size follows every change at once.
class Label : public Node {
public:
    explicit Label(std::string text = {}, double fontSize = TextStyle{}.fontSize);
    Label(std::string text, const TextStyle& style);

    void setString(std::string text);
    const std::string& getString() const { return text_; }
    std::string shownText() const override { return text_; }

    void setFontSize(double fontSize);
    double getFontSize() const { return style_.fontSize; }
    /// The colour of the glyphs alone; the node's colour also tints outline and shadow.
    void setTextColor(Color color);
    void enableOutline(Color color, double thickness);

    /// Fixes the box that the text is wrapped and aligned in. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    void setAlignment(H horizontal, V vertical = V::Top);
    void stretchTo(std::optional<double> width, std::optional<double> height) override;
    /// Where the lines lie in the node's box, a line's height each: past the box when the text does not fit it.
    Rect getTextBox() const;
    /// Rasterises now the glyphs that drawing the text at this scale needs, which the first frame that shows it would.
    void prepare(Vec2 pixelScale);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();
    Size textSize() const;
    void buildMesh(Vec2 pixelScale);

    std::string text_;
    TextStyle style_;
    Size dimensions_;
    H hAlign_ = H::Left;
    V vAlign_ = V::Top;
    std::vector<LineOfText> lines_;
    /// Where ink can be, in the node's coordinates.
    Rect inkBounds_;
    /// Built when the text is first seen.
    std::optional<TextMesh> mesh_;
};

/// `prepare` for every label in the tree, at the window's scale: a window that is made but not shown readies the
/// glyphs of a later one that shows the same texts.
void prepareTexts(Node& root);

}  // namespace morvask
