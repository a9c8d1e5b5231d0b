/*
 * Shows one fixed, localised message; it compares no levels, so the caller decides when it
 * applies.
 */
#include "screens/common/popups/strengthening_pops.h"

#include "screens/common/texts/strengthening_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

void lastLevelNotFull() {
    message(Language::get(texts::strengthening::kPreviousTierNotFull));
}

}  // namespace morvask::MUIPop
