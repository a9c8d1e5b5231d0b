/*
 * Makes one effect object for each known weapon and finds it by name, and gathers the resources
 * that the weapons of a fight need. Both jobs walk the same constant table, so a weapon missing
 * from it can neither be played nor preloaded.
 */
#include "screens/battle/weapons/attack_effect_list.h"

#include <set>

#include "rules/aircraft/aircraft_table.h"
#include "screens/battle/weapons/laser.h"
#include "screens/battle/weapons/machine_gun.h"
#include "screens/battle/weapons/missile.h"
#include "screens/battle/weapons/particle_gun.h"

namespace morvask {
namespace {

// Plain function pointers let unrelated weapon classes share one constant array.
struct WeaponKind {
    std::string_view name;
    ResList (*preResList)();
    std::unique_ptr<AbstractATKEff> (*create)(const FightStage&);
};

template <class Weapon>
constexpr WeaponKind kindOf() {
    return {Weapon::kName, &Weapon::preResList,
            [](const FightStage& stage) -> std::unique_ptr<AbstractATKEff> { return std::make_unique<Weapon>(stage); }};
}

constexpr std::array kWeapons{kindOf<MachineGun>(), kindOf<ParticleGun>(), kindOf<Laser>(), kindOf<Missile>()};

}  // namespace

AttackEffectList::AttackEffectList(const FightStage& stage) {
    for (const WeaponKind& kind : kWeapons) effectList_[kind.name] = kind.create(stage);
}

AbstractATKEff* AttackEffectList::getBulletEffect(std::string_view name) const {
    const auto found = effectList_.find(name);
    // A name without a weapon gives null, which the caller must expect. The list keeps ownership
    // of the object.
    return found == effectList_.end() ? nullptr : found->second.get();
}

ResList AttackEffectList::getAircraftReses(const protocol::FightInitData& record) {
    std::set<std::string_view> used;
    for (const protocol::BattleCamp* camp : {&record.camp1, &record.camp2}) {
        for (const protocol::BattleSlot& squad : camp->aircrafts) {
            if (!squad.empty()) used.insert(Aircraft_temp.at(squad.sid).attackEffName);
        }
    }
    ResList items;
    for (const WeaponKind& kind : kWeapons) {
        // Walking the table instead of the set gives the table's order, and takes a weapon's
        // resources once however many squadrons carry it. Names that match no weapon add nothing.
        if (used.contains(kind.name)) std::ranges::copy(kind.preResList(), std::back_inserter(items));
    }
    return items;
}

}  // namespace morvask
