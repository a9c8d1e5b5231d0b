/*
 * Builds the content of a pop-up on one aircraft kind: a head with icon, name, owned number and
 * description, then a rule and a grid of statistics below it. The constructor looks up the table
 * row by its sid and fills the head. It then has statisticRows pair the row's base values with the
 * player's effective ones and turns each pair into a cell with makeCell. Everything is read once
 * while the content is built, so a bonus that changes later does not show until it is made anew.
 */
#include "screens/common/popups/aircraft_pop_info.h"

#include "game/accessory/accessory_system_manager.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/player/player_instance.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/common/texts/army_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {

namespace {

constexpr Size kAircraftPopSize{580, 660};
constexpr Vec2 kHead{84, 584};
constexpr double kAircraftPopHeadSide = 112;
constexpr Rect kName{160, 584, 400, 48};
constexpr Rect kOwned{160, 542, 400, 40};
constexpr Rect kDescription{28, 440, 524, 80};
constexpr double kDivide = 432;

/// Of the upper left statistic, and from there to the next ones.
constexpr Vec2 kFirstCell{28, 344};
// Two cells from x 28 end at 568, inside the width of 580, and five rows down from y 344 put the
// last at 344 - 4 * 82 = 16. A sixth row would fall below the edge.
constexpr Size kCell{270, 82};
constexpr double kIconSide = IconManager::iconSize.width * IconManager::baseScale;
constexpr Rect kCellName{78, 36, 186, 32};
constexpr Rect kCellValue{78, 2, 186, 32};

/// The rows of `AircraftBaseAttribute_temp`.
enum Attribute { kCrit = 1, kAttack, kHit, kDodge, kHp, kCritResist, kCritDamageReduction = 9, kCritDamage };

// The icon is a path that still has to go through IconManager::pathOf, and the name is a
// translation key, while the value is finished text.
struct Statistic {
    std::string icon;
    std::string nameKey;
    std::string value;
};

Statistic statistic(Attribute attribute, std::string value) {
    // The enumerator is the table key: counting from kCrit = 1, kHp is 5. Reordering the enum
    // would give statistics the icons and names of other rows.
    const LabelRow& row = AircraftBaseAttribute_temp.at(attribute);
    return {"aircraft/aircraftBaseAttributeIcon/" + row.icon, row.name, std::move(value)};
}

// The text shows the base and, apart from it, the bonus as effective minus base with two decimals:
// base 100 and effective 112.5 give 100 and 12.50.
Statistic amount(Attribute attribute, double base, double effective) {
    return statistic(attribute,
                     Language::get(texts::army::kValueWithBonus, base, fmt::format("{:.2f}", effective - base)));
}

Statistic percentage(Attribute attribute, double base, double effective) {
    return statistic(attribute,
                     Language::get(texts::army::kPercentWithBonus, base, fmt::format("{:.1f}", effective - base)));
}

// Each inner list is one line of the grid, from the left. Hit points stand alone, so the second
// line has a single cell.
std::vector<std::vector<Statistic>> statisticRows(const AircraftRow& base) {
    const AircraftAttributes effective = PlayerInstance::get().getAircraftAttributes(base.id);
    const AccessorySystemManager& accessories = AccessorySystemManager::get();
    const LabelRow& weapon = AircraftAttackType_temp.at(static_cast<int>(base.attackType));
    // The weapon kind has a name and no number, so its value is empty.
    return {{amount(kAttack, base.attack, effective.attack), {weapon.icon, weapon.name, ""}},
            {amount(kHp, base.hp, effective.hp)},
            {percentage(kHit, base.hitRate, effective.hit), percentage(kDodge, base.dodge, effective.dodge)},
            {percentage(kCrit, base.crit, effective.crit), percentage(kCritResist, base.critResist, effective.armor)},
            {percentage(kCritDamage, 0, accessories.getViolenceInjuryAddBySid(base.id)),
             percentage(kCritDamageReduction, 0, accessories.getViolenceFreeAddBySid(base.id))}};
}

NodePtr makeCell(const Statistic& statistic) {
    const auto cell = make<Layout>(kCell);
    popup::addIcon(*cell, IconManager::pathOf(statistic.icon), {kIconSide / 2, kIconSide / 2}, kIconSide);
    popup::addLine(*cell, Language::get(texts::army::kItemTitle22Value, Language::get(statistic.nameKey)), kCellName,
                   CssStyles::default22);
    popup::addLine(*cell, statistic.value, kCellValue, CssStyles::default20);
    return cell;
}

}  // namespace

void AircraftPopInfo::show(int sid) {
    MUIPop::sheet(make<AircraftPopInfo>(sid));
}

AircraftPopInfo::AircraftPopInfo(int sid) : Layout{kAircraftPopSize} {
    const AircraftRow& aircraft = Aircraft_temp.at(sid);
    popup::addIcon(*this, IconManager::pathOf(aircraft.icon), kHead, kAircraftPopHeadSide);
    popup::addText(*this, AircraftUtils::getRichName(&aircraft), kName, H::Left, CssStyles::default28);
    popup::addText(*this, Language::get(texts::army::kOwned, PlayerInstance::get().getAircraftNumBySid(sid)), kOwned);
    popup::addText(*this,
                   Language::get(texts::army::kDefault20TwoLines, Language::get(aircraft.forbitDes),
                                 Language::get(aircraft.describe2, aircraft.capacity)),
                   kDescription);
    popup::addRule(*this, kDivide);

    // The walk starts at {28, 344}, puts a second cell at {298, 344}, and then returns to x 28 one
    // cell height lower, at y 262. A short line therefore leaves its right half empty.
    Vec2 place = kFirstCell;
    for (const auto& row : statisticRows(aircraft)) {
        for (const Statistic& statistic : row) {
            addChild(makeCell(statistic))->setPosition(place);
            place.x += kCell.width;
        }
        place = {kFirstCell.x, place.y - kCell.height};
    }
}

}  // namespace morvask
