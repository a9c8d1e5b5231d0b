/*
 * Draws a burst of tracers twice, once leaving the shooter and once arriving at the targets. On
 * the firing side a muzzle flash acts as the clock: `keepFiring` schedules itself again until the
 * flash is gone. On the receiving side `receive` hands the targets to `rake`, which spreads
 * bullets over time, and `singleBeAttackEff` flies each one in. Both sides share `shoot` for the
 * tracer and the same random pause between bullets.
 */
#include "screens/battle/weapons/machine_gun.h"

#include "base/math_util.h"
#include "base/random.h"
#include "engine/nodes/animate.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

// Picks one of the model's hit triangles at random, then a point inside it, so bullets land on the
// body and not on its bounding box. The model needs at least one triangle, because `front()` is
// taken unchecked.
Vec2 randomHitOffset(const AircraftModel& model) {
    const auto [a, b, c] = randomSelect(model.getHitPoints(), 1).front();
    return MathUtil::randomInTriangle(a, b, c);
}

}  // namespace

MachineGun::MachineGun(const FightStage& stage) : AbstractATKEff{stage, WeaponRow::of(kName)} {}

ResList MachineGun::preResList() {
    return WeaponRow::of(kName).resources();
}

double MachineGun::pauseBetweenBullets() const {
    return randomFloat(value("bulletPauseFrom"), value("bulletPauseTo"));
}

void MachineGun::shoot(Node& layer, Camp shooter, Vec2 from, const Action& flight) const {
    const auto bullet = layer.add<Sprite>(row().frame("tracer"));
    bullet->setRotation(FightCfg::bulletRotation(shooter));
    bullet->setPosition(from);
    // The tracer removes itself after its flight and whatever was chained to it, so callers need
    // not keep it.
    bullet->runAction(flight.then(act::removeSelf()));
}

void MachineGun::fire(AircraftModel& model, Vec2 gun) {
    AudioManager::get().playEffect(row().fireSound);
    const Look& flashLook = look("flash");
    const auto flash = model.addChild(make<Sprite>(), model.getFireMountChildIndex());
    flash->setAnchorPoint(flashLook.anchor);
    flash->setPosition(gun);
    flash->setRotation(FightCfg::bulletRotation(model.getCamp()));
    flash->runAction(act::repeat(act::animate(ResLoader::get().getAnimation(flashLook.animation.name)),
                                 static_cast<int>(value("flashesPerBurst")))
                         .then(act::removeSelf()));
    keepFiring(model.getCamp(), inHalf(model, gun), flash);
}

void MachineGun::keepFiring(Camp camp, Vec2 muzzle, const Handle<Sprite>& flash) {
    // The muzzle point is carried by value, so later shots still start where the gun was when the
    // burst began.
    after(pauseBetweenBullets(), [this, camp, muzzle, flash] {
        const Vec2 ahead = FightCfg::fireDirection(camp);
        shoot(half(camp).uiBottomEffectLayer(), camp, muzzle + ahead * value("near"),
              act::moveTo(value("flightSeconds"), muzzle + ahead * value("far")));
        // The flash removes itself after `flashesPerBurst` rounds, and an empty handle then ends
        // the chain. The test follows the shot, so one last tracer may leave just after the flash
        // has gone.
        if (flash) keepFiring(camp, muzzle, flash);
    });
}

void MachineGun::receive(const Targets& targets) {
    serveInTurn(targets, {this, &MachineGun::rake});
}

void MachineGun::rake(const TargetRecord& target) {
    double due = 0;
    const int bullets = static_cast<int>(value("bulletsPerTarget"));
    for (int bullet = 0; bullet < bullets; ++bullet) {
        const Vec2 aim =
            FightCfg::slotPlace(target.camp, target.loc) + randomHitOffset(getFormLoc(target)->getAircaftModel());
        // Pauses add up, so the bullets follow one another: pauses of 0.05 and 0.07 launch them at
        // 0.05 and 0.12 seconds.
        due += pauseBetweenBullets();
        after(due, [this, target, aim] { singleBeAttackEff(target, aim); });
    }
    // A miss shows its outcome at once, with no hit sound, delay or screen shock.
    if (!target.isHit) return showOutcome(target);
    AudioManager::get().playEffect(row().hitSound);
    after(value("damageDelay"), [this, target] { showOutcome(target); });
    if (target.count <= 0) after(value("shockDelay"), [this, target] { half(target.camp).shockScreen(); });
}

void MachineGun::singleBeAttackEff(const TargetRecord& target, Vec2 aim) {
    const auto spark = [this, target, aim] {
        // The slot is looked up again when the bullet lands, as it may have emptied during the
        // flight.
        const Handle<battle::FormLoc> slot = getFormLoc(target);
        if (!slot) return;
        AircraftModel& model = slot->getAircaftModel();
        // `aim` is in the space of the battle half, while the spark is a child of the model, so
        // the point goes through world space to stay on the same spot.
        const Vec2 onBody = model.convertToNodeSpace(half(target.camp).convertToWorldSpace(aim));
        playOnBody(look("spark"), model, onBody)->setRotation(FightCfg::bulletRotation(target.camp));
    };
    const Vec2 toShooter = FightCfg::fireDirection(target.camp);
    const double flight = value("flightSeconds");
    // Bullets start `far` out on the shooter's side of the aim. A hit stops at `near` and sparks;
    // a miss flies on to `overshoot` beyond the aim, in twice the time and without a spark.
    shoot(half(target.camp).uiTopEffectLayer(), opposite(target.camp), aim + toShooter * value("far"),
          target.isHit ? act::moveTo(flight, aim + toShooter * value("near")).then({this, spark})
                       : act::moveTo(2 * flight, aim - toShooter * value("overshoot")));
}

}  // namespace morvask
