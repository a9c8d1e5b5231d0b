/*
 * Shows the world map's refusals as plain messages and asks before two actions. The messages check
 * nothing themselves, so the callers decide which one applies. The two questions pass `confirm` on
 * to a helper and do not run it here.
 */
#include "screens/common/popups/world_pops.h"

#include "game/world/world_texts.h"
#include "screens/common/texts/world_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

void PlayerIsProtect() {
    message(Language::get(texts::world::kTargetShielded));
}

void selfIsArmyTast() {
    message(Language::get(texts::world::kMarchesOut));
}

void NotNeedScout() {
    message(Language::get(texts::world::kOwnTroopsThere));
}

void MoneyIsNotEnough2() {
    message(Language::get(texts::world::kGoldShortForScouting));
}

void TargetNotAuto() {
    message(Language::get(texts::world::kTargetMoved));
}

void AttackAlliance(Callback<> confirm) {
    MUIImmediate(Language::get(texts::world::kAttackOwnAlliance), std::move(confirm));
}

void HighFly(NodePtr layout, Callback<> confirm) {
    askWithOneButton(std::move(layout), Language::get(texts::world::kTeleport), std::move(confirm));
}

}  // namespace morvask::MUIPop
