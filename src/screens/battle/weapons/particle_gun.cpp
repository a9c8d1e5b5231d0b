#include "screens/battle/weapons/particle_gun.h"

#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr const char* kGunCharge = "lizi_ready";
constexpr const char* kOutgoingBolt = "lizi_fly";
constexpr const char* kIncomingBolt = "lizi_fly2";
constexpr const char* kBurst = "lizi_exp";
constexpr double kGunScale = 2;

constexpr double kSoundDelay = 0.15;
constexpr double kChargeSeconds = 0.45;
constexpr double kGunFlightSeconds = 0.15;
constexpr double kGunShockSeconds = 0.7;

}  // namespace

ResList ParticleGun::preResList() {
    return {SoundRes::FSND_PARTICLE_GUN_FIRE,
            SoundRes::FSND_PARTICLE_GUN_HIT,
            "res/images/fightEffect/particleGun.plist",
            AnimationRes{kGunCharge, "lizi_ready_000", 0, 13, 0.1},
            AnimationRes{kOutgoingBolt, "lizi_fly_000", 0, 4, 0.06},
            AnimationRes{kIncomingBolt, "lizi_fly_000", 0, 4, 0.04},
            AnimationRes{kBurst, "lizi_exp_000", 0, 9, 0.06}};
}

void ParticleGun::fire(AircraftModel& model, Vec2 gun) {
    const Camp camp = model.getCamp();
    playAtGun({kGunCharge, kGunScale, {0.6, 0.6}}, model, gun)->setRotation(camp == Camp::CAMP1 ? 0 : 180);
    after(kSoundDelay, [] { AudioManager::get().playEffect(SoundRes::FSND_PARTICLE_GUN_FIRE); });
    after(kChargeSeconds, [this, camp, muzzle = inHalf(model, gun)] {
        play({kOutgoingBolt, kGunScale, {0.2, 0.47}}, half(camp).uiBottomEffectLayer(), muzzle)
            ->setRotation(FightCfg::bulletRotation(camp));
    });
}

void ParticleGun::receive(const Targets& targets) {
    serveInTurn(targets, {this, &ParticleGun::arrive});
}

void ParticleGun::arrive(const TargetRecord& target) {
    play({kIncomingBolt, kGunScale, anchor::kRight}, half(target.camp).uiTopEffectLayer(),
         FightCfg::slotPlace(target.camp, target.loc))
        ->setRotation(FightCfg::bulletRotation(opposite(target.camp)));
    after(kGunFlightSeconds, [this, target] {
        strike(target, {{kBurst, kGunScale, {0.55, 0.4}}, SoundRes::FSND_PARTICLE_GUN_HIT, kGunShockSeconds});
    });
}

}  // namespace morvask
