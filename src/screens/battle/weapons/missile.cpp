/*
 * Launches a missile animation at the gun, then drops one missile on each position of the target
 * side, in order of position. `receive` pairs each position with its target record, if there is
 * one, and `dropOn` starts the dive and schedules the outcome and the blast. All of them work from
 * copied records, since the callbacks outlive the call.
 */
#include "screens/battle/weapons/missile.h"

#include "ui/audio_manager.h"

namespace morvask {

Missile::Missile(const FightStage& stage) : AbstractATKEff{stage, WeaponRow::of(kName)} {}

ResList Missile::preResList() {
    return WeaponRow::of(kName).resources();
}

void Missile::fire(AircraftModel& model, Vec2 gun) {
    AudioManager::get().playEffect(row().fireSound);
    playAtGun(look("launch"), model, gun)->setFlippedX(random(0, 1) == 1);
}

void Missile::receive(const Targets& targets) {
    const Camp camp = targets.front().camp;
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        const auto found = std::ranges::find(targets, loc, &TargetRecord::loc);
        const auto target = found == targets.end() ? std::nullopt : std::optional{*found};
        // Adding one keeps the first missile from falling at once: with 0.2 seconds between
        // positions, position 0 is hit at 0.2 and position 5 at 1.2.
        after((loc + 1) * value("secondsBetweenPositions"), [this, camp, loc, target] { dropOn(camp, loc, target); });
    }
}

void Missile::dropOn(Camp camp, int loc, const std::optional<TargetRecord>& target) {
    mirrorFor(camp, *play(look("dive"), half(camp).uiTopEffectLayer(), FightCfg::slotPlace(camp, loc)));
    if (target) after(value("damageDelay"), [this, target] { showOutcome(*target); });
    // Both delays count from the start of the dive, so the table alone decides whether the damage
    // or the blast comes first.
    after(value("blastDelay"), [this, camp, loc, target] { explode(camp, loc, target); });
}

void Missile::explode(Camp camp, int loc, const std::optional<TargetRecord>& target) {
    AudioManager::get().playEffect(row().hitSound);
    const Look& blast = look("blast");
    // The blast sits on the aircraft only for a hit on a slot that still exists; a miss or an
    // empty position gets it on the bottom layer instead.
    if (const Handle<battle::FormLoc> slot = getFormLoc(camp, loc); slot && target && target->isHit) {
        mirrorFor(camp, *playOnBody(blast, slot->getAircaftModel()));
        slot->shock(value("shockSeconds"), static_cast<int>(value("shockStrength")));
    } else {
        mirrorFor(camp, *play(blast, half(camp).uiBottomEffectLayer(), FightCfg::slotPlace(camp, loc)));
    }
    if (target && target->count <= 0) half(camp).shockScreen();
}

}  // namespace morvask
