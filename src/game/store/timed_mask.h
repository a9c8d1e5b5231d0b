#pragma once

#include <memory>

#include "base/scheduler.h"
#include "net/input_mask.h"

namespace morvask {

/// The waiting mask, for a wait that is more than one request. It lifts itself when the wait takes too long.
class TimedMask : public Owner {
public:
    /// Showing it again starts the time anew.
    void show(double seconds, Callback<> onTimeOut = {});
    void hide();
    bool isShown() const { return timeOut_.isRunning(); }

private:
    std::unique_ptr<InputMask> mask_;
    Timer timeOut_;
};

}  // namespace morvask
