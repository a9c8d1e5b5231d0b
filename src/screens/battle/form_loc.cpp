/*
 * Shows a camp's squadrons on their battle positions, each as a swaying aircraft model with a
 * count plate. The layer keeps the nodes in an array indexed by position, and a position without a
 * squadron holds an empty handle. A new count enters through the layer, passes through the
 * squadron's node and ends at the plate's label. A count of zero or less ends the squadron
 * instead: its handle is dropped and its death is played.
 */
#include "screens/battle/form_loc.h"

#include "base/random.h"
#include "base/string_utils.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/battle/battle_texts.h"
#include "screens/battle/fight_cfg.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr double kBattleSlotModelScale = 0.8;
constexpr Vec2 kSwayPerFrame{0.07, 0.05};

constexpr Vec2 kCamp1PlatePlace{30, 50};
constexpr Vec2 kCamp2PlatePlace{-50, 40};
constexpr Size kTierSize{24, 36};

int randomSwayReach() {
    return random(2, 4);
}

std::string tierNumeral(int tier) {
    const std::vector<std::string> numerals = StringUtils::split(Language::get(texts::battle::kRomanNumerals), ",");
    // Tiers count from 1, so tier 1 takes entry 0, and at() throws for tier 0. A tier past the end
    // of the list is written in digits: with three numerals, tier 4 becomes "4".
    return tier <= std::ssize(numerals) ? numerals.at(tier - 1) : std::to_string(tier);
}

}  // namespace

FormLocCountBox::FormLocCountBox(Camp camp, int tier, int count) {
    const auto back = add<Sprite>(fmt::format("camp{}Count_back.png", static_cast<int>(camp)));
    back->setPosition(camp == Camp::CAMP1 ? kCamp1PlatePlace : kCamp2PlatePlace);

    const auto uiLv = add<XMLLabel>(tierNumeral(tier), CssStyles::default20, kTierSize, H::Center, V::Middle);
    uiLv->setIsSingleLine(true);
    REL::toOther(H::Left, V::Middle, uiLv, back, 8);

    uiCount_ = add<XMLLabel>(std::to_string(count), CssStyles::default18, Size{}, H::Center, V::Middle);
    uiCount_->setIsSingleLine(true);
    REL::relOther(uiCount_, back, 32, 10);
    uiCount_->reanchor(anchor::kCentre);
}

void FormLocCountBox::setCount(int count) {
    // Compares the shown text, so that an update with the same number does not replay the swell.
    if (uiCount_->getString() == std::to_string(count)) return;
    uiCount_->setString(count);
    uiCount_->runAction(act::scaleTo(0.1, 2).then(act::scaleTo(0.2, 1)));
}

namespace battle {

FormLoc::FormLoc(Camp camp, int loc, const protocol::BattleSlot& squad)
    : ShakingNode{FightCfg::slotPlace(camp, loc)},
      uiAircraft_{add<AircraftModel>(camp, squad.sid)},
      uiCount_{add<FormLocCountBox>(camp, aircraftTierOf(squad.sid), squad.count)},
      turnAt_{camp == Camp::CAMP1 ? randomSwayReach() : -randomSwayReach()} {
    setLocalZOrder(FightCfg::slotOrder(camp, loc));
    uiAircraft_->setScale(kBattleSlotModelScale);
    interval({this, &FormLoc::sway}, 0);
}

void FormLoc::sway() {
    // A shake sets the position afresh in every frame, so the sway stands still until calmDown has
    // put the node back on its place. It then goes on with the old turnAt_.
    if (isShocking()) return;
    const int direction = turnAt_ > 0 ? 1 : -1;
    setPosition(getPosition() + kSwayPerFrame * direction);
    // Dividing by the signed turnAt_ lets one test serve both directions. With turnAt_ 3 and a
    // start on the place, x grows by 0.07 a frame and passes 3 in frame 43 (3.01). The next reach
    // is negative, say -2, which makes the quotient about -1.5, and the node moves back until x is
    // below -2.
    if ((getPosition().x - getInitPosition().x) / turnAt_ > 1) turnAt_ = -direction * randomSwayReach();
}

void FormLoc::act_die() {
    // The plate goes at once, while the model stays to play its death. No count may be set on this
    // node afterwards.
    uiCount_->removeFromParent();
    uiAircraft_->act_die();
}

}  // namespace battle

void FormLocsLayer::createFormLocs(Camp camp, const protocol::BattleCamp& campData) {
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        if (!campData.aircrafts[loc].empty())
            uiFormLocs_[loc] = add<battle::FormLoc>(camp, loc, campData.aircrafts[loc]);
    }
}

void FormLocsLayer::updateCount(int loc, int count) {
    const Handle<battle::FormLoc> slot = getFormLoc(loc);
    if (!slot) return;
    if (count > 0) return slot->setCount(count);
    // Cleared before the death starts, so that lookups already find the position empty and a later
    // update cannot start a second death. The local handle still reaches the node.
    uiFormLocs_[loc].reset();
    slot->act_die();
}

}  // namespace morvask
