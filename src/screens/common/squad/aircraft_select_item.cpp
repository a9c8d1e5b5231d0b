/*
 * Draws one aircraft kind as a card with its model, name and free count, and adds the chosen count
 * and its power while the card is selected. The constructor creates all the labels once; later
 * calls only change their text, their visibility and the background. The card does no arithmetic
 * on the counts, so its owner has to pass matching numbers to setCount and setChosenCount.
 */
#include "screens/common/squad/aircraft_select_item.h"

#include "game/aircraft/aircraft_utils.h"
#include "game/player/player_instance.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/squad/squad_totals.h"
#include "screens/common/texts/army_texts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr double kModelScale = 0.68;
constexpr Vec2 kModelPlace{103, 140};
// Shared by two labels: the free count is aligned left and the chosen count right, so both fit on
// one line.
constexpr Rect kCountBox{20, 208, 160, 28};
constexpr Rect kNameBox{8, 38, 184, 28};
constexpr Rect kFightBox{8, 12, 184, 26};

}  // namespace

AircraftSelectItem::AircraftSelectItem(int sid) : Layout{kSize}, sid_{sid} {
    setName(fmt::format("aircraft{}", sid));
    uiBack_ = popup::addPicture(*this, "aircraftLocSelect.png", kSize.centre());
    const auto model = add<AircraftModel>(Camp::CAMP1, sid);
    model->setScale(kModelScale);
    model->setPosition(kModelPlace);

    popup::addText(*this, AircraftUtils::getRichName(&Aircraft_temp.at(sid)), kNameBox, H::Center,
                   CssStyles::default22);
    uiCount_ = popup::addText(*this, "", kCountBox, H::Left, CssStyles::default22);
    uiChosenCount_ = popup::addText(*this, "", kCountBox, H::Right, CssStyles::yellow24);
    uiFight_ = popup::addText(*this, "", kFightBox, H::Center, CssStyles::yellow20);
    // Comes last, because it hides labels that must exist by then.
    setIsSelected(false);
}

// Updates the texts even while they are hidden. The power is that of the whole group of count
// aircraft, not of a single one.
void AircraftSelectItem::setChosenCount(int count) {
    uiChosenCount_->setString(count);
    uiFight_->setString(
        Language::get(texts::army::kPowerUy193, powerText(PlayerInstance::get().getAircraftFight(sid_, count))));
}

void AircraftSelectItem::setIsSelected(bool isSelected) {
    uiBack_->loadTexture(isSelected ? "aircraftLocSelected.png" : "aircraftLocSelect.png");
    uiChosenCount_->setVisible(isSelected);
    uiFight_->setVisible(isSelected);
}

}  // namespace morvask
