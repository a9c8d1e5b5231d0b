#include "screens/battle/weapons/particle_gun.h"

#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr const char* kCharge = "lizi_ready";
constexpr const char* kOutgoingBolt = "lizi_fly";
constexpr const char* kIncomingBolt = "lizi_fly2";
constexpr const char* kBurst = "lizi_exp";
constexpr double kScale = 2;

constexpr double kSoundDelay = 0.15;
constexpr double kChargeSeconds = 0.45;
constexpr double kFlightSeconds = 0.15;
constexpr double kShockSeconds = 0.7;

}  // namespace

ResList ParticleGun::preResList() {
    return {SoundRes::FSND_PARTICLE_GUN_FIRE,
            SoundRes::FSND_PARTICLE_GUN_HIT,
            "res/images/fightEffect/particleGun.plist",
            AnimationRes{kCharge, "lizi_ready_000", 0, 13, 0.1},
            AnimationRes{kOutgoingBolt, "lizi_fly_000", 0, 4, 0.06},
            AnimationRes{kIncomingBolt, "lizi_fly_000", 0, 4, 0.04},
            AnimationRes{kBurst, "lizi_exp_000", 0, 9, 0.06}};
}

void ParticleGun::fire(AircraftModel& model, Vec2 gun) {
    const Camp camp = model.getCamp();
    playAtGun({kCharge, kScale, {0.6, 0.6}}, model, gun)->setRotation(camp == Camp::CAMP1 ? 0 : 180);
    after(kSoundDelay, [] { AudioManager::get().playEffect(SoundRes::FSND_PARTICLE_GUN_FIRE); });
    after(kChargeSeconds, [this, camp, muzzle = inHalf(model, gun)] {
        play({kOutgoingBolt, kScale, {0.2, 0.47}}, half(camp).uiBottomEffectLayer(), muzzle)
            ->setRotation(FightCfg::bulletRotation(camp));
    });
}

void ParticleGun::receive(const Targets& targets) {
    serveInTurn(targets, {this, &ParticleGun::arrive});
}

void ParticleGun::arrive(const TargetRecord& target) {
    play({kIncomingBolt, kScale, anchor::kRight}, half(target.camp).uiTopEffectLayer(),
         FightCfg::slotPlace(target.camp, target.loc))
        ->setRotation(FightCfg::bulletRotation(opposite(target.camp)));
    after(kFlightSeconds, [this, target] {
        strike(target, {{kBurst, kScale, {0.55, 0.4}}, SoundRes::FSND_PARTICLE_GUN_HIT, kShockSeconds});
    });
}

}  // namespace morvask
