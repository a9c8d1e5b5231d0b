#pragma once

#include "protocol/message.h"

namespace morvask::protocol {

/// Stores the step of the beginners' guide from which the next login resumes.
struct SetGuideStepIndex {
    static constexpr Operation kOperation{ChannelIds::GUIDE, 3};
    using Reply = Empty;
    int position = 0;

    void fields(Wire& wire) { wire.s32(position); }
};

}  // namespace morvask::protocol
