/*
 * Shows the translated messages for building and production; only the failed speed-up takes an
 * argument, whose return code is put into the text as a number.
 */
#include "screens/common/popups/buildings_pops.h"

#include "screens/common/texts/buildings_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

void SpeedUpGradeFail(ReturnCode state) {
    message(Language::get(texts::buildings::kSpeedUpFailed, static_cast<int>(state)));
}

void UpGradeSuccessNotClick() {
    message(Language::get(texts::buildings::kUpgradeAlreadyDone));
}

void buildQueueFull() {
    message(Language::get(texts::buildings::kQueuesBusy));
}

void ResourceNotEnough() {
    message(Language::get(texts::buildings::kResourcesShort));
}

}  // namespace morvask::MUIPop
