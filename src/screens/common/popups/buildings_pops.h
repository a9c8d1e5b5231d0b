#pragma once

#include "protocol/return_code.h"
#include "ui/popups/mui_pop.h"

/// The buildings' and production's standard messages.
namespace morvask::MUIPop {

void SpeedUpGradeFail(ReturnCode state);
/// The upgrade that was to be sped up has ended.
void UpGradeSuccessNotClick();
void buildQueueFull();
void ResourceNotEnough();

}  // namespace morvask::MUIPop
