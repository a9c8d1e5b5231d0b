#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace morvask {

namespace act::kinds {
struct Slot;
}

/// One action at work on one node. The node stops it before it goes, so `node` is valid while `stopped` is not set.
struct RunningAction {
    Node& node;
    Action action;
    ActionId id;
    int tag;
    /// The state of the action and of each of its parts.
    std::vector<act::kinds::Slot> slots;
    bool begun = false;
    bool stopped = false;
};

/// Advances the actions of all nodes in the order they were started.
class ActionRunner {
public:
    std::shared_ptr<RunningAction> start(Node& node, const Action& action, int tag);

    /// Actions started after this call wait for the next frame.
    void beginFrame() { due_ = running_.size(); }
    void advance(double seconds);

    int runningCount() const;

private:
    std::vector<std::shared_ptr<RunningAction>> running_;
    std::size_t due_ = 0;
    std::uint64_t lastId_ = 0;
};

}  // namespace morvask
