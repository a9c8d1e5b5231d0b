/*
 * Shows a squad's power, attack and HP on a panel whose labels are made once and then rewritten by
 * updateCurFight. Attack and HP are summed here from the rules table and the player's boosted
 * attributes, while the power comes from PlayerInstance for the squad as a whole. The panel keeps
 * no squad, so it has to be updated again after a change in the squad or in the player's
 * attributes.
 */
#include "screens/common/squad/squad_totals.h"

#include <cmath>

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/player/player_instance.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/common/texts/squad_texts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr Size kSize{616, 140};
constexpr double kRuleHeight = 98;
constexpr Rect kHeadLine{20, 102, 576, 32};
constexpr double kAttackLeft = 16;
constexpr double kHpLeft = 316;
constexpr double kIconSide = 80;
// The height at which the icon is placed; its size is kIconSide.
constexpr double kIconHeight = 50;
/// From an attribute's left edge.
constexpr Rect kCaptionBox{90, 52, 200, 28};
// With the attack block at 16 the value ends at 16 + 90 + 200 = 306, just short of the HP block at
// 316.
constexpr Rect kValueBox{90, 20, 200, 28};

/// One attribute, summed over a squad.
struct Total {
    double base = 0;
    double bonus = 0;

    // Keeps the unboosted sum apart from what the boosts add: 3 aircraft with 10 plain and 12.5
    // boosted add 30 to base and 7.5 to bonus.
    void add(double plain, double boosted, int count) {
        base += plain * count;
        bonus += (boosted - plain) * count;
    }

    std::string text(const char* key) const {
        // Rounded down only here, after summing, so fractions from several groups can add up: two
        // bonuses of 0.5 show as 1, not 0.
        return Language::get(key, static_cast<std::int64_t>(std::floor(base)),
                             static_cast<std::int64_t>(std::floor(bonus)));
    }
};

}  // namespace

std::string powerText(double power) {
    // The floor comes first, then the lower limit: 0.4 becomes 1, and 7.9 becomes 7.
    return UnitConversion::unitTrans(std::max(1.0, std::floor(power)));
}

SquadTotals::SquadTotals(PowerForm powerForm) : Layout{kSize}, powerForm_{powerForm} {
    REL::relParent(add<ImageView>("panelBack.png", Stretch::Nine));
    popup::addRule(*this, kRuleHeight);
    // This title, the power and the limit for a position share one line, aligned left, centre and
    // right.
    popup::addText(*this, Language::get(texts::squad::kSquadTotals), kHeadLine);
    // The 0 is passed directly, not through formatPower, which would raise it to 1 in the short
    // form.
    uiCurFight_ = popup::addText(*this, Language::get(texts::squad::kPower, 0), kHeadLine, H::Center);
    popup::addText(*this, Language::get(texts::squad::kPerPosition, PlayerInstance::get().getMaxAircraftCount()),
                   kHeadLine, H::Right);

    uiAttackAdd_ = addAttribute("attack", texts::squad::kAttackCaption, kAttackLeft);
    uiAttackAdd_->setString(Total{}.text(texts::squad::kAttackTotals));
    uiHPAdd_ = addAttribute("hp", texts::squad::kHpCaption, kHpLeft);
    uiHPAdd_->setString(Total{}.text(texts::squad::kHpTotals));
}

Handle<XMLLabel> SquadTotals::addAttribute(std::string_view icon, const char* captionKey, double left) {
    const auto attribute = add<Node>();
    // Moves the whole block, so the icon, caption and value use the same offsets for both
    // attributes.
    attribute->setPositionX(left);
    popup::addIcon(*attribute, IconManager::pathOf(fmt::format("aircraft/aircraftBaseAttributeIcon/{}.png", icon)),
                   {kIconSide / 2, kIconHeight}, kIconSide);
    popup::addText(*attribute, Language::get(captionKey, 0, 0), kCaptionBox);
    // Only the value label is returned, since the icon and caption stay as they are.
    return popup::addText(*attribute, "", kValueBox);
}

std::string SquadTotals::formatPower(double power) const {
    if (powerForm_ == PowerForm::Short) return powerText(power);
    // Whole form: 0.4 gives 0, and a negative power is also shown as 0.
    return std::to_string(static_cast<std::int64_t>(std::max(0.0, std::floor(power))));
}

void SquadTotals::updateCurFight(const protocol::AircraftSlotList& squad) {
    const PlayerInstance& player = PlayerInstance::get();
    Total attack;
    Total hp;
    for (const protocol::AircraftSlot& group : squad) {
        // Skipped before the lookups, because an empty slot names no kind to look up.
        if (group.empty()) continue;
        const AircraftRow& plain = Aircraft_temp.at(group.sid);
        const AircraftAttributes boosted = player.getAircraftAttributes(group.sid);
        attack.add(plain.attack, boosted.attack, group.count);
        hp.add(plain.hp, boosted.hp, group.count);
    }
    uiCurFight_->setString(Language::get(texts::squad::kPower, formatPower(player.getTeamFight(squad))));
    uiAttackAdd_->setString(attack.text(texts::squad::kAttackTotals));
    uiHPAdd_->setString(hp.text(texts::squad::kHpTotals));
}

}  // namespace morvask
