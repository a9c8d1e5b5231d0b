/*
 * Builds the row templates in two steps: a constructor lays down the fixed parts, then the
 * attribute call adds the centre cells and buttons, which the shared base creates and each row
 * places. Cells are numbered from 1 in the order given, and bars take a number too. Places are
 * pairs of distances from the edges that the placing helper names.
 */
#include "screens/common/list_items.h"

#include "engine/scene/rel.h"
#include "rules/props/prop_table.h"
#include "screens/common/texts/buildings_texts.h"
#include "services/language.h"
#include "ui/res/icon_manager.h"

namespace morvask {

namespace {

namespace item1 {
constexpr Size kSize{616, 93};
constexpr Size kLabelSize{500, 27};
constexpr double kEdgeIndent = 20;
constexpr double kButtonGap = 10;
constexpr std::array<Vec2, 2> centerTwoPos{{{75, 15}, {75, 45}}};
// The last of three lines ends at 60 + 27 = 87 from the top, inside the row's height of 93.
constexpr std::array<Vec2, 3> centerThreePos{{{75, 10}, {75, 35}, {75, 60}}};
}  // namespace item1

namespace item4 {
constexpr Size kLabelSize{250, 36};
constexpr Size kBuildingSize{88, 88};
constexpr Vec2 titlePos{110, 4};
constexpr std::array<Vec2, 2> centerHPos{{{130, 60}, {325, 60}}};
constexpr std::array<Vec2, 2> centerVPos{{{120, 45}, {150, 85}}};
constexpr Vec2 rightOnePos{15, 8};
// Measured from the right edge, so the first button, at 95, stands to the left of the second, at
// 15.
constexpr std::array<Vec2, 2> rightTwoPos{{{95, 8}, {15, 8}}};
}  // namespace item4

void fromTopLeft(const Handle<Node>& part, Vec2 place) {
    REL::toParent(H::Left, V::Top, part, place.x, place.y);
}

void fromBottomRight(const Handle<Node>& part, Vec2 place) {
    REL::toParent(H::Right, V::Bottom, part, place.x, place.y);
}

/// Gives the row the picture's size.
Handle<Sprite> addBack(Node& row, const std::string& frame) {
    // The constructors call this first, so that the row has its size before other parts are placed
    // against its edges.
    const auto back = row.add<Sprite>(frame);
    row.setContentSize(back->getContentSize());
    REL::toParent(H::Center, V::Middle, back);
    return back;
}

// Starts with the icon of the first row of the prop table, which must not be empty; the owner
// loads the real one later.
Handle<ImageView> addPlaceholderIcon(Node& row, Vec2 place) {
    const auto icon = row.add<ImageView>(IconManager::pathOf(Prop_temp.rows().front().propIcon));
    fromTopLeft(icon, place);
    return icon;
}

}  // namespace

Handle<XMLLabel> ListItemBase::getLabel(int position) const {
    const auto found = labels_.find(position);
    return found == labels_.end() ? nullptr : found->second;
}

void ListItemBase::addLabel(int position, Size size, Vec2 place) {
    // The label is a child of the row; the map only lets `getLabel` find it again by its number.
    labels_[position] = add<XMLLabel>("", std::nullopt, size);
    fromTopLeft(labels_[position], place);
}

void ListItemBase::addBar(const std::string& back, const std::string& fore, Vec2 place) {
    backImg = add<Sprite>(back);
    fromTopLeft(backImg, place);
    loadingBar = add<ProgressTimer>(fore);
    // The bar is centred on its back, not on the row, so `place` has to fit the back alone.
    REL::toOther(H::Center, V::Middle, loadingBar, backImg);
}

void ListItemBase::addButtons(const std::vector<ButtonImages>& buttons) {
    if (buttons.empty() || buttons.size() > 2) return;
    button1 = add<Button>("", buttons[0].normal, buttons[0].pressed);
    if (buttons.size() == 2) button2 = add<Button>("", buttons[1].normal, buttons[1].pressed);
}

ListItem1::ListItem1() {
    setContentSize(item1::kSize);
    REL::relParent(add<ImageView>("generalItemBack.png", Stretch::CentrePixel));
    leftHead = add<ImageView>("A.png");
    REL::toParent(H::Left, V::Middle, leftHead, item1::kEdgeIndent);
}

void ListItem1::setListItem1Attribute(const std::string& head, const std::vector<CentreKind>& centre,
                                      const std::vector<ButtonImages>& buttons) {
    using namespace item1;
    if (!head.empty()) leftHead->loadTexture(head);
    for (int i = 0; i < std::ssize(centre); ++i) {
        // Any count but two takes the places for three, so a single cell stands at the top one,
        // and a fourth makes `at` throw.
        const Vec2 place = centre.size() == 2 ? centerTwoPos.at(i) : centerThreePos.at(i);
        // The number counts bars as well: for Label, Progress, Label the labels are 1 and 3, and
        // `getLabel(2)` is null.
        centre[i] == CentreKind::Label ? addLabel(i + 1, kLabelSize, place)
                                       : addBar("sliderBack.png", "sliderFore.png", place);
    }
    addButtons(buttons);
    REL::toParent(H::Right, V::Middle, button1, kEdgeIndent);
    // The offset is the first button's width plus the gap: for a button 120 wide, 130, which
    // leaves 10 between the two.
    if (button2) REL::toOther(H::Right, V::Middle, button2, button1, button1->getWidth() + kButtonGap);
}

ListItem3::ListItem3() {
    back = addBack(*this, "famBack_big.png");
    icon = addPlaceholderIcon(*this, {4, 21});
    hasUse = add<XMLLabel>("", std::nullopt, Size{200, 27});
    REL::toParent(H::Left, V::Bottom, hasUse, 18, 25);
    title = add<XMLLabel>("", std::nullopt, Size{600, 27}, H::Left, V::Middle);
    REL::toParent(H::Left, V::Middle, title, 110, 75);
    describe = add<XMLLabel>("", std::nullopt, Size{310, 36}, H::Left, V::Middle);
    fromTopLeft(describe, {130, 80});
    btnUse = add<Button>();
}

ListItem4::ListItem4() {
    back = addBack(*this, "frameBack_middle.png");
    leftHead = addPlaceholderIcon(*this, {4, 13});
    title = add<XMLLabel>("", std::nullopt, Size{600, 36});
    fromTopLeft(title, item4::titlePos);
}

void ListItem4::setListItemAttribute(Arrangement arrangement, const std::vector<CentreKind>& centre,
                                     const std::vector<ButtonImages>& buttons) {
    using namespace item4;
    for (int i = 0; i < std::ssize(centre); ++i) {
        // Both arrangements have two places; `at` throws for a third cell.
        const Vec2 place = (arrangement == Arrangement::Horizontal ? centerHPos : centerVPos).at(i);
        centre[i] == CentreKind::Label ? addLabel(i + 1, kLabelSize, place) : addLoadingBar(place);
    }
    addButtons(buttons);
    // Alone, the first button takes the corner place, 15 from the right. With a second it moves in
    // to 95 and leaves that place to the other.
    fromBottomRight(button1, button2 ? rightTwoPos[0] : rightOnePos);
    fromBottomRight(button2, rightTwoPos[1]);
}

void ListItem4::addLoadingBar(Vec2 place) {
    addBar("productProgressBack.png", "productProgressFore.png", place);
}

void ListItem4::setTitle(const std::string& name) {
    title->setString(Language::get(texts::buildings::kItemTitle24Value, name));
}

void ListItem4::iconLoadTexture(const std::string& path) {
    // The head becomes the frame and the building's picture its child. The size is set again after
    // loading, so that the frame has an icon's size whatever its picture measures.
    leftHead->loadTexture("iconFrame.png");
    leftHead->setContentSize(IconManager::iconSize);
    // Takes away the picture of an earlier call, so that a reused row does not stack them.
    leftHead->removeAllChildren();
    const auto building = leftHead->add<ImageView>(path);
    building->setContentSize(item4::kBuildingSize);
    REL::toParent(H::Center, V::Middle, building);
}

}  // namespace morvask
