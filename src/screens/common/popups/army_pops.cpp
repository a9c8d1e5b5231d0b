/*
 * Shows fixed, translated messages for cases in which a squad is not sent or a repair does not go
 * ahead; none of them takes an argument or reports back.
 */
#include "screens/common/popups/army_pops.h"

#include "screens/common/texts/army_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

void NotSendArmyAgain() {
    message(Language::get(texts::army::kAlreadyThere));
}

void DiamondIsNotEnough() {
    message(Language::get(texts::army::kDiamondsShortForRepair));
}

void MoneyIsNotEnough() {
    message(Language::get(texts::army::kGoldShortForRepair));
}

void NotReapairAircraft() {
    message(Language::get(texts::army::kNothingToRepair));
}

}  // namespace morvask::MUIPop
