/*
 * Reports the player's position in the guide as a background request, with no reply handling of
 * its own.
 */
#pragma once

#include "net/request.h"
#include "protocol/guide/guide_messages.h"

namespace morvask {

struct SetGuideStepIndexCommand : AbstractC2SCommand<protocol::SetGuideStepIndex> {
    static constexpr bool isBackground = true;
    explicit SetGuideStepIndexCommand(int position) : C2SCommand{{position}} {}
};

}  // namespace morvask
