#include "screens/battle/weapons/missile.h"

#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr const char* kLaunch = "daodanfashe_dan";
constexpr const char* kDive = "daodanfeixing_dan";
constexpr const char* kBlast = "daodanshouji_dan";
constexpr double kMissileScale = 1 / 0.72;

constexpr double kSecondsBetweenPositions = 0.1;
constexpr double kMissileDamageDelay = 0.35;
constexpr double kBlastDelay = 0.5;
constexpr double kMissileShockSeconds = 0.7;
constexpr int kMissileShockStrength = 3;

}  // namespace

ResList Missile::preResList() {
    return {SoundRes::FSND_MISSILE_FIRE,
            SoundRes::FSND_MISSILE_HIT,
            "res/images/fightEffect/missile.plist",
            AnimationRes{kLaunch, "daodanfashe_dan_000", 0, 9, 0.12},
            AnimationRes{kDive, "daodanfeixing_dan_000", 0, 9, 0.1},
            AnimationRes{kBlast, "daodanshouji_dan_000", 0, 12, 0.1}};
}

void Missile::fire(AircraftModel& model, Vec2 gun) {
    AudioManager::get().playEffect(SoundRes::FSND_MISSILE_FIRE);
    playAtGun({kLaunch, kMissileScale, {0.5, 0.2}}, model, gun)->setFlippedX(random(0, 1) == 1);
}

void Missile::receive(const Targets& targets) {
    const Camp camp = targets.front().camp;
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        const auto found = std::ranges::find(targets, loc, &TargetRecord::loc);
        const auto target = found == targets.end() ? std::nullopt : std::optional{*found};
        after((loc + 1) * kSecondsBetweenPositions, [this, camp, loc, target] { dropOn(camp, loc, target); });
    }
}

void Missile::dropOn(Camp camp, int loc, const std::optional<TargetRecord>& target) {
    mirrorFor(camp, *play({kDive, kMissileScale, {0.5, 0.07}}, half(camp).uiTopEffectLayer(),
                          FightCfg::slotPlace(camp, loc)));
    if (target) after(kMissileDamageDelay, [this, target] { showOutcome(*target); });
    after(kBlastDelay, [this, camp, loc, target] { explode(camp, loc, target); });
}

void Missile::explode(Camp camp, int loc, const std::optional<TargetRecord>& target) {
    AudioManager::get().playEffect(SoundRes::FSND_MISSILE_HIT);
    const Look blast{kBlast, kMissileScale};
    if (const Handle<battle::FormLoc> slot = getFormLoc(camp, loc); slot && target && target->isHit) {
        mirrorFor(camp, *playOnBody(blast, slot->getAircaftModel()));
        slot->shock(kMissileShockSeconds, kMissileShockStrength);
    } else {
        mirrorFor(camp, *play(blast, half(camp).uiBottomEffectLayer(), FightCfg::slotPlace(camp, loc)));
    }
    if (target && target->count <= 0) half(camp).shockScreen();
}

}  // namespace morvask
