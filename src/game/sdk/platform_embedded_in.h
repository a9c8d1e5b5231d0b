#pragma once

#include "base/singleton.h"

namespace morvask {

/// Makes and owns the delegates that fit the build's store and the device; `SDK_Delegate()` reaches the store's.
/// A store that has no SDK for the device gets none.
class PlatformEmbeddedIn {
public:
    PlatformEmbeddedIn();

private:
    void makeStoreDelegate();

    SingletonStack delegates_;
};

}  // namespace morvask
