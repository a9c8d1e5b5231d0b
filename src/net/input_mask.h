#pragma once

#include <memory>

#include "base/singleton.h"

namespace morvask {

/// Keeps the player from tapping while a request waits.
class InputMask {
public:
    virtual ~InputMask() = default;

    /// Blocks touches, and shows nothing yet.
    virtual void block() = 0;
    /// The wait has grown long enough to be shown.
    virtual void reveal() = 0;
    virtual void lift() = 0;
};

/// Where the request layer gets its masks; the screens provide it. Without one, requests go unmasked.
class InputMaskSource : public Singleton<InputMaskSource> {
public:
    virtual ~InputMaskSource() = default;
    virtual std::unique_ptr<InputMask> makeMask() = 0;
};

}  // namespace morvask
