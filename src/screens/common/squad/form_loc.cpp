/*
 * Draws one board position and holds the group that stands on it. The pad and number are
 * permanent, while everything that depends on the group sits under filledLook_ and, once
 * setMarksOn has run, marks_. setData empties these containers and has toAddedStatus rebuild them,
 * so no part of an earlier group is left behind.
 */
#include "screens/common/squad/form_loc.h"

#include "game/aircraft/aircraft_utils.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/squad_board.h"
#include "ui/popups/popup_parts.h"

namespace morvask::squad {
namespace {

constexpr double kSlotModelScale = 0.8;
constexpr Vec2 kSlotModelPlace{112, 82};
constexpr Vec2 kNumberPlace{26, 57};
// As far from the right edge as the number is from the left: 224 - 198 = 26. Both are at half the
// slot's height.
constexpr Vec2 kRemovePlace{198, 57};
constexpr Vec2 kPlatePlace{90, 2};
/// On the plate.
constexpr Rect kCountBox{0, 22, 132, 24};
constexpr Rect kSlotNameBox{0, 2, 132, 22};

Handle<Node> addNumber(Node& parent, int loc) {
    const auto number = popup::addPicture(parent, fmt::format("formLocNum_{}.png", loc), kNumberPlace);
    number->setName(fmt::format("formLocNumber{}", loc));
    return number;
}

}  // namespace

FormLoc::FormLoc(int loc, bool showsRemoveMark)
    : Layout{SquadBoard::kSlotSize}, loc_{loc}, showsRemoveMark_{showsRemoveMark} {
    setName(fmt::format("formLoc{}", loc));
    setAnchorPoint(anchor::kCentre);
    popup::addPicture(*this, "formLocBack.png", getContentSize().centre());
    number_ = addNumber(*this, loc);
    // Added after the pad and number, so the model is drawn over them.
    filledLook_ = add<Node>();
}

void FormLoc::setMarksOn(const Handle<Node>& host) {
    // Most models reach back over the number's corner of their own pad.
    number_->removeFromParent();
    // The host has the position's size, so the number keeps its coordinates. The container for the
    // marks follows it and is therefore drawn above it.
    number_ = addNumber(*host, loc_);
    marks_ = host->add<Node>();
}

void FormLoc::setData(const protocol::AircraftSlot& value) {
    data_ = value;
    filledLook_->removeAllChildren();
    if (marks_) marks_->removeAllChildren();
    // An empty group leaves the bare pad, and its sid is not looked up.
    if (!data_.empty()) toAddedStatus();
}

// Expects a group that is not empty and containers already cleared; a second call without clearing
// would stack another model and plate on the first.
void FormLoc::toAddedStatus() {
    const auto model = filledLook_->add<AircraftModel>(Camp::CAMP1, data_.sid);
    model->setScale(kSlotModelScale);
    model->setPosition(kSlotModelPlace);

    // Without a host the marks share filledLook_ with the model, and are cleared along with it.
    Node& marks = marks_ ? *marks_ : *filledLook_;
    if (showsRemoveMark_) popup::addPicture(marks, "removeAircraft.png", kRemovePlace);
    const auto plate = popup::addPicture(marks, "aircraftNameFormBack.png", kPlatePlace);
    // Count and name are children of the plate, so their boxes are measured from its corner.
    popup::addText(*plate, std::to_string(data_.count), kCountBox, H::Center, CssStyles::yellow20);
    popup::addText(*plate, AircraftUtils::getRichName(&Aircraft_temp.at(data_.sid)), kSlotNameBox, H::Center,
                   CssStyles::default18);
}

}  // namespace morvask::squad
