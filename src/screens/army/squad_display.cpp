/*
 * Shows a squad as groups of aircraft standing on fixed pads. The constructor lays down one pad
 * for each position and then an empty node, and setSquad clears and refills only that node, so the
 * pads stay while the groups change. Both loops take their places from padCentre, which keeps a
 * group on the pad of its own index.
 */
#include "screens/army/squad_display.h"

#include "engine/nodes/sprite.h"
#include "game/aircraft/aircraft_utils.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/texts/army_texts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr int kRows = 3;
constexpr double kDisplayModelScale = 0.7;
/// From a pad's centre.
constexpr Vec2 kModelOffset{0, 20};
constexpr Vec2 kNameOffset{-130, -76};
constexpr Size kNameSize{260, 28};

}  // namespace

SquadDisplay::SquadDisplay(Size size, Camp camp) : Layout{size}, camp_{camp} {
    for (int index = 0; index < protocol::kSquadPositions; ++index) {
        add<Sprite>("battleItemBottom.png")->setPosition(padCentre(index));
    }
    groups_ = add<Node>();
}

void SquadDisplay::setSquad(const protocol::AircraftSlotList& squad) {
    groups_->removeAllChildren();
    for (int index = 0; index < protocol::kSquadPositions; ++index) {
        // An empty slot leaves its pad bare and never reaches the table lookup by sid in addGroup.
        if (!squad[index].empty()) addGroup(squad[index], padCentre(index));
    }
}

Vec2 SquadDisplay::padCentre(int index) const {
    const bool isFront = index < kRows;
    // Index 4 is in the back row with remainder 1, so it stands at a quarter of the width and 1 -
    // 1.5 / 3, half the height.
    return {getWidth() * (isFront ? 0.75 : 0.25), getHeight() * (1 - (index % kRows + 0.5) / kRows)};
}

void SquadDisplay::addGroup(const protocol::AircraftSlot& group, Vec2 pad) {
    const auto model = groups_->add<AircraftModel>(camp_, group.sid);
    model->setScale(kDisplayModelScale);
    model->setPosition(pad + kModelOffset);
    const std::string name = AircraftUtils::getRichName(&Aircraft_temp.at(group.sid));
    popup::addText(*groups_, Language::get(texts::army::kDefault20Count, name, group.count),
                   {pad + kNameOffset, kNameSize}, H::Center);
}

}  // namespace morvask
