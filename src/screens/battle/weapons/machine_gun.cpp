#include "screens/battle/weapons/machine_gun.h"

#include "base/math_util.h"
#include "base/random.h"
#include "engine/nodes/animate.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr const char* kFlash = "jiqiangfashe_dan";
constexpr const char* kSpark = "jiqiangshouji_dan";
constexpr int kFlashesPerBurst = 2;
constexpr int kBulletsPerTarget = 6;

/// Distances along the line of fire, from the muzzle or back from the point aimed at.
constexpr double kNear = 50;
constexpr double kFar = 500;
constexpr double kOvershoot = 450;
constexpr double kFlightSeconds = 0.15;

constexpr double kDamageDelay = 0.35;
constexpr double kShockDelay = 0.55;

double pauseBetweenBullets() {
    return randomFloat(0.1, 0.2);
}

void shoot(Node& layer, Camp shooter, Vec2 from, const Action& flight) {
    const auto bullet = layer.add<Sprite>("jiqiangzidanfeixing_00072.png");
    bullet->setRotation(FightCfg::bulletRotation(shooter));
    bullet->setPosition(from);
    bullet->runAction(flight.then(act::removeSelf()));
}

Vec2 randomHitOffset(const AircraftModel& model) {
    const auto [a, b, c] = randomSelect(model.getHitPoints(), 1).front();
    return MathUtil::randomInTriangle(a, b, c);
}

}  // namespace

ResList MachineGun::preResList() {
    return {SoundRes::FSND_MACHINE_GUN_FIRE, SoundRes::FSND_MACHINE_GUN_HIT, "res/images/fightEffect/machineGun.plist",
            AnimationRes{kFlash, "jiqiangfashe_dan_000", 0, 5, 0.08},
            AnimationRes{kSpark, "jiqiangshouji_dan_000", 0, 9, 0.1}};
}

double MachineGun::attactIntervalInMount() const {
    return randomFloat(0.01, 0.02);
}

void MachineGun::fire(AircraftModel& model, Vec2 gun) {
    AudioManager::get().playEffect(SoundRes::FSND_MACHINE_GUN_FIRE);
    const auto flash = model.addChild(make<Sprite>(), model.getFireMountChildIndex());
    flash->setAnchorPoint({0.15, 0.4});
    flash->setPosition(gun);
    flash->setRotation(FightCfg::bulletRotation(model.getCamp()));
    flash->runAction(
        act::repeat(act::animate(ResLoader::get().getAnimation(kFlash)), kFlashesPerBurst).then(act::removeSelf()));
    keepFiring(model.getCamp(), inHalf(model, gun), flash);
}

void MachineGun::keepFiring(Camp camp, Vec2 muzzle, const Handle<Sprite>& flash) {
    after(pauseBetweenBullets(), [this, camp, muzzle, flash] {
        const Vec2 ahead = FightCfg::fireDirection(camp);
        shoot(half(camp).uiBottomEffectLayer(), camp, muzzle + ahead * kNear,
              act::moveTo(kFlightSeconds, muzzle + ahead * kFar));
        if (flash) keepFiring(camp, muzzle, flash);
    });
}

void MachineGun::receive(const Targets& targets) {
    serveInTurn(targets, {this, &MachineGun::rake});
}

void MachineGun::rake(const TargetRecord& target) {
    double due = 0;
    for (int bullet = 0; bullet < kBulletsPerTarget; ++bullet) {
        const Vec2 aim =
            FightCfg::slotPlace(target.camp, target.loc) + randomHitOffset(getFormLoc(target)->getAircaftModel());
        due += pauseBetweenBullets();
        after(due, [this, target, aim] { singleBeAttackEff(target, aim); });
    }
    if (!target.isHit) return showOutcome(target);
    AudioManager::get().playEffect(SoundRes::FSND_MACHINE_GUN_HIT);
    after(kDamageDelay, [this, target] { showOutcome(target); });
    if (target.count <= 0) after(kShockDelay, [this, target] { half(target.camp).shockScreen(); });
}

void MachineGun::singleBeAttackEff(const TargetRecord& target, Vec2 aim) {
    const auto spark = [this, target, aim] {
        const Handle<battle::FormLoc> slot = getFormLoc(target);
        if (!slot) return;
        AircraftModel& model = slot->getAircaftModel();
        const Vec2 onBody = model.convertToNodeSpace(half(target.camp).convertToWorldSpace(aim));
        playOnBody({kSpark, 2, {0.53, 0.6}}, model, onBody)->setRotation(FightCfg::bulletRotation(target.camp));
    };
    const Vec2 toShooter = FightCfg::fireDirection(target.camp);
    shoot(half(target.camp).uiTopEffectLayer(), opposite(target.camp), aim + toShooter * kFar,
          target.isHit ? act::moveTo(kFlightSeconds, aim + toShooter * kNear).then({this, spark})
                       : act::moveTo(2 * kFlightSeconds, aim - toShooter * kOvershoot));
}

}  // namespace morvask
