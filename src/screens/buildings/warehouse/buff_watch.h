#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace morvask {

/// Follows one buff for as long as it is somebody's child. It reports at once, every second while the buff runs, at
/// its end and after a login.
class BuffWatch : public Node {
public:
    /// The time left as a countdown shows it; nothing while the buff does not run.
    using Report = Callback<const std::optional<std::string>&>;

    BuffWatch(int buffSid, Report report) : buffSid_{buffSid}, report_{std::move(report)} {}

private:
    void init() override;
    void report();

    int buffSid_;
    Report report_;
};

}  // namespace morvask
