/*
 * Adds small ready-made parts to a pop-up's layout and places them at once, by a box or a centre
 * in the parent's coordinates. Some sizes are taken from the parent or icon during the call and
 * are not followed later, so that node needs its final size first.
 */
#include "ui/popups/popup_parts.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/ui_texts.h"

namespace morvask::popup {

namespace {

constexpr double kRuleMargin = 16;
constexpr double kAmountInset = 2;
constexpr double kAmountHeight = 24;
constexpr double kAmountPadding = 3;
constexpr Color kAmountPlate = Color::rgb(0x04121c, 210);

}  // namespace

Handle<XMLLabel> addText(Node& parent, std::string text, const Rect& box, H align, const CssStyle& style) {
    const auto label = parent.add<XMLLabel>(std::move(text), style, box.size(), align, V::Middle);
    label->setPosition(box.origin());
    return label;
}

void addLine(Node& parent, std::string text, const Rect& box, const CssStyle& style) {
    const auto label = parent.addChild(XMLLabel::fitted(std::move(text), style));
    label->setAnchorPoint(anchor::kLeft);
    label->setPosition({box.x, box.centre().y});
    if (label->getWidth() > box.width) label->setScale(box.width / label->getWidth());
}

Handle<XMLLabel> addAmount(Node& icon, const std::string& amount) {
    const auto label = icon.addChild(XMLLabel::fitted(Language::get(texts::ui::kTimesCount, amount)), 1);
    // The fitted width has to be read before automatic sizing is switched off and the plate gets a
    // fixed size.
    const double width = label->getWidth() + 2 * kAmountPadding;
    label->setAutoSizeLabel(AutoSize::None);
    label->setContentSize({width, kAmountHeight});
    label->setAlign(H::Center, V::Middle);
    label->setBackGroundColor(kAmountPlate);
    // A plate 100 wide on an icon 64 wide has 60 to fill and is scaled to 0.6; a narrow one is not
    // enlarged.
    label->setScale(std::min(1.0, (icon.getWidth() - 2 * kAmountInset) / width));
    REL::toParent(H::Right, V::Bottom, label, kAmountInset, kAmountInset);
    return label;
}

Handle<ImageView> addPicture(Node& parent, const std::string& source, Vec2 centre) {
    const auto picture = parent.add<ImageView>(source);
    picture->setPosition(centre);
    return picture;
}

Handle<ImageView> addIcon(Node& parent, const std::string& source, Vec2 centre, double side) {
    const auto icon = addPicture(parent, source, centre);
    const double longerSide = std::max(icon->getWidth(), icon->getHeight());
    // Keeps the proportions, and enlarges small pictures as well: 120 by 80 with a `side` of 60
    // becomes 60 by 40. The check avoids dividing by zero for a picture without a size.
    if (longerSide > 0) icon->setContentSize(icon->getContentSize() * (side / longerSide));
    return icon;
}

void addRule(Node& parent, double y) {
    const auto line = addPicture(parent, "seqLine1.png", {parent.getWidth() / 2, y});
    line->setContentSize({parent.getWidth() - 2 * kRuleMargin, line->getHeight()});
}

// Returns the tick, hidden at first, for the caller to show or hide. No touch handling is set up
// here.
Handle<Node> addCheckBox(Node& parent, Vec2 centre) {
    addPicture(parent, "checkBottom.png", centre);
    const auto tick = addPicture(parent, "needEnoughIcon.png", centre);
    tick->setName("tick");
    tick->setVisible(false);
    return tick;
}

void addTapArea(Node& parent, std::string name, const Rect& box, Callback<> onTap) {
    // The area gets no picture or background, so what lies under it stays in sight.
    const auto area = parent.add<Layout>(box.size());
    area->setName(std::move(name));
    area->setPosition(box.origin());
    BaseButton::extend(area);
    area->onClick(std::move(onTap));
}

}  // namespace morvask::popup
