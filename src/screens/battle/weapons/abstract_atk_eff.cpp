/*
 * Turns attack records into timed effects on the two halves of the battle window. The attacker's
 * guns fire one after another through fire, and the targets are handed to receive; each weapon
 * supplies both and builds them from the helpers here. Results end in showOutcome, which shows the
 * words and passes the new count to the squadrons' layer. Because squadrons can die during a
 * delay, delayed steps check again that their aircraft is still there.
 */
#include "screens/battle/weapons/abstract_atk_eff.h"

#include "screens/battle/fight_menu_layer.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr double kSecondsBetweenTargets = 0.2;
constexpr int kImpactStrength = 5;

}  // namespace

void AbstractATKEff::playAttackEff(const AttackRecord& attack) {
    const Handle<battle::FormLoc> slot = getFormLoc(attack.src.camp, attack.src.loc);
    if (!slot) return;
    const Handle<AircraftModel> model = &slot->getAircaftModel();
    double due = 0;
    for (const Vec2 gun : model->getFireMountPoints()) {
        // The waits add up, and the first gun waits too: pauses of 0.1, 0.2 and 0.1 fire the guns
        // at 0.1, 0.3 and 0.4 seconds.
        due += attactIntervalInMount();
        after(due, [this, model, gun] {
            if (model) fire(*model, gun);
        });
    }
}

void AbstractATKEff::playBeAttackEff(const AttackRecord& attack) {
    if (!attack.desList.empty()) receive(attack.desList);
}

double AbstractATKEff::attactIntervalInMount() const {
    return randomFloat(row_.gunPauseFrom, row_.gunPauseTo);
}

Vec2 AbstractATKEff::inHalf(const AircraftModel& model, Vec2 point) const {
    // Goes through world space, because the model and the half have different coordinates.
    return half(model.getCamp()).convertToNodeSpace(model.convertToWorldSpace(point));
}

void AbstractATKEff::serveInTurn(const Targets& targets, const Callback<const TargetRecord&>& serve) {
    double due = 0;
    for (const TargetRecord& target : targets) {
        due += kSecondsBetweenTargets;
        // The target and the callback are captured by value, since the caller's list may be gone
        // by then. The third target is served after 0.6 seconds.
        after(due, [this, target, serve] {
            if (getFormLoc(target)) serve(target);
        });
    }
}

Handle<Sprite> AbstractATKEff::play(const Look& look, Node& parent, Vec2 point, int zOrder) {
    const auto effect = parent.addChild(ResLoader::get().createAnimationSpriteRunOnce(look.animation.name), zOrder);
    effect->setName(look.animation.name);
    effect->setScale(look.scale);
    effect->setAnchorPoint(look.anchor);
    effect->setPosition(point);
    return effect;
}

Handle<Sprite> AbstractATKEff::playAtGun(const Look& look, AircraftModel& model, Vec2 gun) {
    return play(look, model, gun, model.getFireMountChildIndex());
}

Handle<Sprite> AbstractATKEff::playOnBody(const Look& look, AircraftModel& model, Vec2 point) {
    return play(look, model, point, AircraftModel::kHitOrder);
}

void AbstractATKEff::mirrorFor(Camp target, Sprite& effect) {
    // Flips the present scale, so it has to come after play has set the scale, and a second call
    // would turn the effect back.
    if (target == Camp::CAMP2) effect.setScaleX(-effect.getScaleX());
}

void AbstractATKEff::showOutcome(const TargetRecord& target) {
    // Taken from the position table and not from the squadron's node, so a point exists even when
    // the position is empty.
    const Vec2 point = half(target.camp).convertToWorldSpace(FightCfg::slotPlace(target.camp, target.loc));
    if (!target.isHit) return stage_.uiMenuLayer->playMissEff(point);
    stage_.uiMenuLayer->playMinHPWordEff(target.damage, point, target.isCrit);
    half(target.camp).uiFormLocsLayer().updateCount(target.loc, target.count);
}

void AbstractATKEff::strike(const TargetRecord& target, const Impact& impact) {
    const Handle<battle::FormLoc> slot = getFormLoc(target);
    if (!slot) return;
    // A deadly hit shakes the whole half and shows no explosion here; the death itself follows
    // from the count in showOutcome. A miss passes both branches and gets just its mark.
    if (target.isHit && target.count <= 0) {
        half(target.camp).shockScreen();
    } else if (target.isHit) {
        AudioManager::get().playEffect(row_.hitSound);
        slot->shock(impact.shockSeconds, kImpactStrength);
        mirrorFor(target.camp, *playOnBody(impact.explosion, slot->getAircaftModel()));
    }
    showOutcome(target);
}

}  // namespace morvask
