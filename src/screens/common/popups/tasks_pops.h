#pragma once

#include "ui/popups/mui_pop.h"

/// The tasks' standard messages.
namespace morvask::MUIPop {

void CannotSubmitDailyTask();

}  // namespace morvask::MUIPop
