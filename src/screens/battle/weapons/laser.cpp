#include "screens/battle/weapons/laser.h"

#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr const char* kCharge = "jiguangxuliqishou";
constexpr const char* kBeam = "jiguangfeixing";
constexpr const char* kBurn = "jiguangshouji";
constexpr double kScale = 1 / 0.72;

constexpr double kBurnDelay = 0.15;
constexpr double kLaserShockSeconds = 0.5;

}  // namespace

ResList Laser::preResList() {
    return {SoundRes::FSND_LASER_FIRE,
            SoundRes::FSND_LASER_HIT,
            "res/images/fightEffect/laser.plist",
            AnimationRes{kCharge, "jiguangxuliqishou_000", 0, 17, 0.06},
            AnimationRes{kBeam, "jiguangfeixing_000", 0, 7, 0.12},
            AnimationRes{kBurn, "jiguangshouji_000", 0, 9, 0.08}};
}

void Laser::fire(AircraftModel& model, Vec2 gun) {
    AudioManager::get().playEffect(SoundRes::FSND_LASER_FIRE);
    playAtGun({kCharge, kScale, {0.2, 0.46}}, model, gun)->setRotation(FightCfg::bulletRotation(model.getCamp()));
}

void Laser::receive(const Targets& targets) {
    const Camp camp = targets.front().camp;
    const Vec2 columnFront = FightCfg::slotPlace(camp, targets.front().loc % kBattleColumns);
    AudioManager::get().playEffect(SoundRes::FSND_LASER_HIT);
    play({kBeam, kScale, {0.39, 0.3}}, half(camp).uiTopEffectLayer(), columnFront)
        ->setRotation(FightCfg::bulletRotation(opposite(camp)));
    after(kBurnDelay, [this, targets] {
        for (const TargetRecord& target : targets) {
            strike(target, {{kBurn, kScale, {0.55, 0.4}}, SoundRes::FSND_LASER_HIT, kLaserShockSeconds});
        }
    });
}

}  // namespace morvask
