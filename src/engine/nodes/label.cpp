/*
 * Works in two stages: the layout breaks the text into lines and derives the content size and ink
 * bounds, and the mesh then holds the glyphs for one pixel scale. Setters that affect measurements
 * lay out again, while those that affect only looks just drop the mesh. Drawing builds a missing
 * or outdated mesh once the label is visible; preparing does so ahead of time.
 */
#include "engine/nodes/label.h"

#include "engine/engine.h"
#include "engine/text/typeface.h"

namespace morvask {

Label::Label(std::string text, double fontSize) : Label{std::move(text), TextStyle{.fontSize = fontSize}} {}

Label::Label(std::string text, const TextStyle& style) : text_{std::move(text)}, style_{style} {
    setAnchorPoint(anchor::kCentre);
    layOut();
}

void Label::setString(std::string text) {
    // The same text keeps its lines and its mesh.
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontSize(double fontSize) {
    style_.fontSize = fontSize;
    layOut();
}

void Label::setTextColor(Color color) {
    style_.color = color;
    // The mesh was made with the old style; the lines do not depend on colour and stay.
    mesh_.reset();
}

void Label::enableOutline(Color color, double thickness) {
    style_.outline = {color, thickness};
    mesh_.reset();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(H horizontal, V vertical) {
    hAlign_ = horizontal;
    vAlign_ = vertical;
    layOut();
}

void Label::stretchTo(std::optional<double> width, std::optional<double> height) {
    // A side that is not given keeps its dimension, so a 0 goes on following the text.
    setDimensions({width.value_or(dimensions_.width), height.value_or(dimensions_.height)});
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (text_.empty()) return;
    // The glyphs come in while the label works out whether it shows.
    if (mesh_) mesh_->prefetch();
    // Tested before the mesh is built, so a label out of view costs no building.
    if (!renderer.isVisible(state.transform, inkBounds_)) return;
    if (!mesh_ || mesh_->pixelScale() != renderer.pixelScale()) buildMesh(renderer.pixelScale());
    mesh_->draw(renderer, state);
}

void Label::layOut() {
    mesh_.reset();
    lines_ = breakIntoLines(decodeUtf8(text_), style_.fontSize, dimensions_.width);
    const Size text = textSize();
    // Dimensions of 200 by 0 around a text of 120 by 60 give a box of 200 by 60.
    const Size box{dimensions_.width > 0 ? dimensions_.width : text.width,
                   dimensions_.height > 0 ? dimensions_.height : text.height};
    // Room for ink that reaches past the line boxes, lest the visibility test drop it. At font
    // size 20, a text of 100 by 24 gets bounds of 120 by 44.
    const double margin = style_.fontSize / 2;
    inkBounds_ = {alignedX(hAlign_, box.width - text.width) - margin,
                  alignedY(vAlign_, box.height - text.height) - margin, text.width + 2 * margin,
                  text.height + 2 * margin};
    setContentSize(box);
}

Rect Label::getTextBox() const {
    const Size box = getContentSize();
    const Size text = textSize();
    return {alignedX(hAlign_, box.width - text.width), alignedY(vAlign_, box.height - text.height), text.width,
            text.height};
}

Size Label::textSize() const {
    // Needs at least one line, for an empty text too, because the maximum is dereferenced.
    return {std::ranges::max_element(lines_, {}, &LineOfText::width)->width,
            static_cast<double>(lines_.size()) * Typeface::lineHeight(style_.fontSize)};
}

void Label::prepare(Vec2 pixelScale) {
    // The same test of the scale as in the draw, which then finds the mesh ready; visibility plays
    // no part here.
    if (!text_.empty() && (!mesh_ || mesh_->pixelScale() != pixelScale)) buildMesh(pixelScale);
}

void prepareTexts(Node& root) {
    const Vec2 pixelScale = Engine::get().contentScale();
    // The lambda receives itself as an argument, since it cannot name itself to recurse.
    const auto prepare = [&](const auto& self, Node& node) -> void {
        if (auto* label = dynamic_cast<Label*>(&node)) label->prepare(pixelScale);
        for (const NodePtr& child : node.getChildren()) self(self, *child);
    };
    prepare(prepare, root);
}

void Label::buildMesh(Vec2 pixelScale) {
    mesh_.emplace(style_, pixelScale);
    const Size box = getContentSize();
    const double textHeight = textSize().height;
    // Starts at the upper edge of the text and drops a line's height before each line: two lines
    // of height 20 above a lower edge of 0 get 20 and 0.
    double bottom = alignedY(vAlign_, box.height - textHeight) + textHeight;
    for (const LineOfText& line : lines_) {
        bottom -= Typeface::lineHeight(style_.fontSize);
        mesh_->addLine(line.characters, {alignedX(hAlign_, box.width - line.width), bottom});
    }
}

}  // namespace morvask
