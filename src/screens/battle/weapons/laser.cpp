/*
 * Plays the two halves of a beam attack: a charge at the firing gun, and on the receiving side one
 * beam per call, followed by the strike on each target in the list. The strikes wait for
 * `burnDelay`, so the beam is seen before the damage.
 */
#include "screens/battle/weapons/laser.h"

#include "ui/audio_manager.h"

namespace morvask {

Laser::Laser(const FightStage& stage) : AbstractATKEff{stage, WeaponRow::of(kName)} {}

ResList Laser::preResList() {
    return WeaponRow::of(kName).resources();
}

void Laser::fire(AircraftModel& model, Vec2 gun) {
    AudioManager::get().playEffect(row().fireSound);
    playAtGun(look("charge"), model, gun)->setRotation(FightCfg::bulletRotation(model.getCamp()));
}

void Laser::receive(const Targets& targets) {
    const Camp camp = targets.front().camp;
    // The first target decides the column for all, so the list must not be empty. The remainder is
    // the column's front slot: with 3 columns, loc 4 gives slot 1.
    const Vec2 columnFront = FightCfg::slotPlace(camp, targets.front().loc % kBattleColumns);
    AudioManager::get().playEffect(row().hitSound);
    play(look("beam"), half(camp).uiTopEffectLayer(), columnFront)
        ->setRotation(FightCfg::bulletRotation(opposite(camp)));
    after(value("burnDelay"), [this, targets] {
        for (const TargetRecord& target : targets) strike(target, {look("burn"), value("shockSeconds")});
    });
}

}  // namespace morvask
