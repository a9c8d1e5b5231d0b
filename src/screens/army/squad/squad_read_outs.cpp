/*
 * Turns squads and marches into figures on two panels, one for summed attack, hp and power, the
 * other for target, time and load. Each attribute is summed in two parts, the table's plain value
 * and what the player's bonuses add, so that the text can show them apart. Neither panel follows a
 * model: both open with blank or zero texts and change only when an update method is called.
 */
#include "screens/army/squad/squad_read_outs.h"

#include <cmath>

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/player/player_instance.h"
#include "game/world/army_task_queue_manager.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/army/army_texts.h"
#include "screens/common/popups/popup_parts.h"
#include "services/language.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

namespace totals {
constexpr Size kSize{616, 140};
constexpr double kRuleHeight = 98;
// Spans 102 to 134, just above the rule at 98. Three texts share this box and are kept apart by
// their alignment alone.
constexpr Rect kHeadLine{20, 102, 576, 32};
constexpr double kAttackLeft = 16;
// An attribute reaches 90 + 200 = 290 from its left edge, so attack ends at 306 and hp starts 10
// further on.
constexpr double kHpLeft = 316;
constexpr double kIconSide = 80;
constexpr double kIconHeight = 50;
/// From an attribute's left edge.
constexpr Rect kCaptionBox{90, 52, 200, 28};
constexpr Rect kValueBox{90, 20, 200, 28};
}  // namespace totals

namespace facts {
constexpr Size kSize{236, 100};
constexpr Rect kTargetBox{16, 64, 216, 28};
constexpr Rect kTimeBox{16, 36, 216, 28};
constexpr Rect kLoadBox{16, 8, 216, 28};
}  // namespace facts

/// One attribute, summed over a squad.
struct Total {
    double base = 0;
    double bonus = 0;

    // The boosted value is the full one, not the increase. With plain 100, boosted 125 and a count
    // of 4, base grows by 400 and bonus by 25 * 4 = 100.
    void add(double plain, double boosted, int count) {
        base += plain * count;
        bonus += (boosted - plain) * count;
    }

    // Fractions are dropped only here, after the whole squad is summed, so small parts of single
    // groups are not lost: 1050.6 reads 1050.
    std::string text(const char* key) const {
        return Language::get(key, static_cast<std::int64_t>(base), static_cast<std::int64_t>(bonus));
    }
};

void addBack(Node& panel) {
    REL::relParent(panel.add<ImageView>("panelBack.png", Stretch::Nine));
}

}  // namespace

// Rounds down but never below 1: 37.9 becomes 37, and 0.4 becomes 1.
std::string powerText(double power) {
    return UnitConversion::unitTrans(std::max(1.0, std::floor(power)));
}

SquadTotals::SquadTotals() : Layout{totals::kSize} {
    using namespace totals;
    addBack(*this);
    popup::addRule(*this, kRuleHeight);
    popup::addText(*this, Language::get(texts::army::kSquadTotals), kHeadLine);
    uiCurFight_ = popup::addText(*this, Language::get(texts::army::kPower, 0), kHeadLine, H::Center);
    popup::addText(*this, Language::get(texts::army::kPerPosition, PlayerInstance::get().getMaxAircraftCount()),
                   kHeadLine, H::Right);

    uiAttackAdd_ = addAttribute("attack", "ug328", kAttackLeft);
    uiAttackAdd_->setString(Total{}.text("ug325"));
    uiHPAdd_ = addAttribute("hp", "ug329", kHpLeft);
    uiHPAdd_->setString(Total{}.text("ug326"));
}

// Hands back only the value label, since the icon and caption stay as they are. The boxes are
// relative to the new node, so its left edge alone moves the whole attribute.
Handle<XMLLabel> SquadTotals::addAttribute(std::string_view icon, const char* captionKey, double left) {
    using namespace totals;
    const auto attribute = add<Node>();
    attribute->setPositionX(left);
    // Centred at 80 / 2 = 40, the icon covers 0 to 80 and leaves 10 before the texts at 90.
    popup::addIcon(*attribute, IconManager::pathOf(fmt::format("aircraft/aircraftBaseAttributeIcon/{}.png", icon)),
                   {kIconSide / 2, kIconHeight}, kIconSide);
    popup::addText(*attribute, Language::get(captionKey), kCaptionBox);
    return popup::addText(*attribute, "", kValueBox);
}

void SquadTotals::updateCurFight(const protocol::AircraftSlotList& squad) {
    const PlayerInstance& player = PlayerInstance::get();
    // Both sums start from 0 on each call, so the result depends on the given squad and not on the
    // one before.
    Total attack;
    Total hp;
    for (const protocol::AircraftSlot& group : squad) {
        // An empty slot has no kind to look up, so it must be skipped before the table is read.
        if (group.empty()) continue;
        const AircraftRow& plain = Aircraft_temp.at(group.sid);
        const AircraftAttributes boosted = player.getAircraftAttributes(group.sid);
        attack.add(plain.attack, boosted.attack, group.count);
        hp.add(plain.hp, boosted.hp, group.count);
    }
    // Power is asked of the player for the whole squad and does not come from the two sums.
    uiCurFight_->setString(Language::get(texts::army::kPower, powerText(player.getTeamFight(squad))));
    uiAttackAdd_->setString(attack.text("ug325"));
    uiHPAdd_->setString(hp.text("ug326"));
}

MarchFacts::MarchFacts(MapCell target) : Layout{facts::kSize}, target_{target} {
    using namespace facts;
    addBack(*this);
    popup::addText(*this, Language::get(texts::army::kTarget, target.x, target.y), kTargetBox);
    uiMarchTime_ = popup::addText(*this, "", kTimeBox);
    uiBattleLoad_ = popup::addText(*this, Language::get(texts::army::kLoad, 0), kLoadBox);
}

void MarchFacts::updateMarchTime() {
    // Read at each call instead of being kept, because the city's position can change while the
    // target stays fixed.
    const auto [x, y] = PlayerInstance::get().getWorldPosition();
    const double seconds = ArmyTaskQueueManager::computeBattleTime(target_, {x, y});
    uiMarchTime_->setString(Language::get(texts::army::kMarchTime, UnitConversion::handleTime4(seconds)));
}

void MarchFacts::updateLoad(const protocol::AircraftSlotList& squad) {
    uiBattleLoad_->setString(
        Language::get(texts::army::kLoad, UnitConversion::unitTrans(static_cast<double>(squadLoad(squad)))));
}

}  // namespace morvask
