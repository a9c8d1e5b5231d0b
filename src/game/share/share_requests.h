#pragma once

#include "net/request.h"
#include "protocol/share/share_messages.h"

namespace morvask {

/// Grants the award and marks the day.
struct FaceBookShareCommand : AbstractC2SCommand<protocol::FaceBookShare> {
    void apply(const Reply& award) const;
};

}  // namespace morvask
