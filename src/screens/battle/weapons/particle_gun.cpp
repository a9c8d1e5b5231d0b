/*
 * Shows a charge at the gun that turns into a departing bolt, and for each target an arriving bolt
 * that ends in a strike. Departure and arrival are separate animations on the two halves of the
 * battle, tied together by table timings and not by a shared node.
 */
#include "screens/battle/weapons/particle_gun.h"

#include "ui/audio_manager.h"

namespace morvask {

ParticleGun::ParticleGun(const FightStage& stage) : AbstractATKEff{stage, WeaponRow::of(kName)} {}

ResList ParticleGun::preResList() {
    return WeaponRow::of(kName).resources();
}

void ParticleGun::fire(AircraftModel& model, Vec2 gun) {
    const Camp camp = model.getCamp();
    playAtGun(look("charge"), model, gun)->setRotation(camp == Camp::CAMP1 ? 0 : 180);
    after(value("soundDelay"), [this] { AudioManager::get().playEffect(row().fireSound); });
    // The muzzle is worked out now and captured by value, so the bolt does not need the model when
    // the charge ends.
    after(value("chargeSeconds"), [this, camp, muzzle = inHalf(model, gun)] {
        play(look("outgoing"), half(camp).uiBottomEffectLayer(), muzzle)->setRotation(FightCfg::bulletRotation(camp));
    });
}

void ParticleGun::receive(const Targets& targets) {
    serveInTurn(targets, {this, &ParticleGun::arrive});
}

void ParticleGun::arrive(const TargetRecord& target) {
    play(look("incoming"), half(target.camp).uiTopEffectLayer(), FightCfg::slotPlace(target.camp, target.loc))
        ->setRotation(FightCfg::bulletRotation(opposite(target.camp)));
    // The strike waits for `flightSeconds`, so this value has to match the length of the incoming
    // animation.
    after(value("flightSeconds"), [this, target] { strike(target, {look("burst"), value("shockSeconds")}); });
}

}  // namespace morvask
