#pragma once

#include "base/callback.h"
#include "protocol/award/award_data.h"

namespace morvask::Command {

/// An award that `finish` gets has been granted, unless its action says it is only shown.
using AwardCallback = Callback<const protocol::AwardData&>;

}  // namespace morvask::Command
