#pragma once

#include "base/singleton.h"

namespace morvask {

/// Makes and owns all that the client needs to reach a server, and through DataRequires the models. It needs the
/// services and a Feedback.
class Connection {
public:
    Connection();

private:
    SingletonStack singletons_;
};

}  // namespace morvask
