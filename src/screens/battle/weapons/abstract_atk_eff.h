#pragma once

#include "engine/nodes/sprite.h"
#include "rules/battle/battle_simulation.h"
#include "screens/battle/camp_play_container.h"
#include "screens/battle/fight_cfg.h"
#include "screens/battle/weapons/weapon_table.h"

namespace morvask {

class FightMenuLayer;

/// The parts of one battle window that the weapons draw on.
struct FightStage {
    Handle<CampPlayContainer> camp1;
    Handle<CampPlayContainer> camp2;
    Handle<FightMenuLayer> uiMenuLayer;
};

/// How a weapon looks. Every attack is shown twice: leaving the attacker's guns, and a moment later reaching its
/// targets. A weapon keeps nothing about an attack, so several may be in flight, and its delays end with the window.
/// Its pictures, sounds and timings are its row of the weapons table.
class AbstractATKEff : public Owner {
public:
    AbstractATKEff(FightStage stage, const WeaponRow& row) : stage_{std::move(stage)}, row_{row} {}

    /// Fires the attacker's guns one after another.
    void playAttackEff(const AttackRecord& attack);
    void playBeAttackEff(const AttackRecord& attack);

protected:
    using Targets = std::vector<TargetRecord>;
    using Look = WeaponRow::Look;

    const WeaponRow& row() const { return row_; }
    const Look& look(std::string_view role) const { return row_.look(role); }
    double value(std::string_view key) const { return row_.value(key); }

    /// The random wait before each gun, in seconds.
    double attactIntervalInMount() const;
    /// `gun` is in the model's coordinates.
    virtual void fire(AircraftModel& model, Vec2 gun) = 0;
    /// There is at least one target, and all are of one camp.
    virtual void receive(const Targets& targets) = 0;

    CampPlayContainer& half(Camp camp) const { return camp == Camp::CAMP1 ? *stage_.camp1 : *stage_.camp2; }
    /// Empty for a position without a living squadron.
    Handle<battle::FormLoc> getFormLoc(Camp camp, int loc) const {
        return half(camp).uiFormLocsLayer().getFormLoc(loc);
    }
    Handle<battle::FormLoc> getFormLoc(const TargetRecord& target) const { return getFormLoc(target.camp, target.loc); }
    /// A point of a model, in the layers of its half.
    Vec2 inHalf(const AircraftModel& model, Vec2 point) const;

    template <class F>
    void after(double seconds, F step) {
        stage_.camp1->timeout({this, std::move(step)}, seconds);
    }
    /// Hands the targets to `serve` a fifth of a second apart, leaving out those that are gone by then.
    void serveInTurn(const Targets& targets, const Callback<const TargetRecord&>& serve);

    /// These play an animation once: anywhere, at a gun, and over an aircraft that was hit.
    static Handle<Sprite> play(const Look& look, Node& parent, Vec2 point, int zOrder = 0);
    static Handle<Sprite> playAtGun(const Look& look, AircraftModel& model, Vec2 gun);
    static Handle<Sprite> playOnBody(const Look& look, AircraftModel& model, Vec2 point = {});
    /// Effects are drawn for fire that reaches camp 1; this turns one round for camp 2.
    static void mirrorFor(Camp target, Sprite& effect);

    /// The damage words and the new count, with the squadron's death at 0; or the miss mark.
    void showOutcome(const TargetRecord& target);

    /// A hit that lands all at once, with the weapon's hit sound.
    struct Impact {
        const Look& explosion;
        double shockSeconds;
    };
    void strike(const TargetRecord& target, const Impact& impact);

private:
    FightStage stage_;
    const WeaponRow& row_;
};

}  // namespace morvask
