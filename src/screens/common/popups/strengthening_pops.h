#pragma once

#include "ui/popups/mui_pop.h"

/// The laboratory's standard messages.
namespace morvask::MUIPop {

/// A level would pass the previous tier's maximum before that tier is full.
void lastLevelNotFull();

}  // namespace morvask::MUIPop
