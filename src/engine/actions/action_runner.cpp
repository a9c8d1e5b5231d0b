#include "engine/actions/action_runner.h"

#include <algorithm>

#include "base/log.h"
#include "engine/actions/action_kinds.h"
#include "engine/scene/node.h"

namespace morvask {

std::shared_ptr<RunningAction> ActionRunner::start(Node& node, const Action& action, int tag) {
    return running_.emplace_back(new RunningAction{node, action, ActionId{++lastId_}, tag,
                                                   std::vector<act::kinds::Slot>(action.recipe().slots)});
}

void ActionRunner::advance(double seconds) {
    for (std::size_t i = 0; i < due_; ++i) {
        // Each run is a few blocks of memory apart: ask for those of the runs ahead while this one plays.
        if (i + 2 < due_) __builtin_prefetch(running_[i + 2].get());
        if (i + 1 < due_) {
            const RunningAction& next = *running_[i + 1];
            __builtin_prefetch(next.slots.data());
            __builtin_prefetch(&next.node);
        }
        RunningAction& run = *running_[i];
        if (run.stopped || !run.node.isRunning()) continue;
        bool goesOn = false;
        guarded([&] {
            if (!std::exchange(run.begun, true)) act::kinds::begin(run.action.recipe(), run.slots.data(), run);
            goesOn = !act::kinds::play(run.slots.data(), run, seconds);
        });
        run.stopped |= !goesOn;
    }
    due_ = 0;

    // An action may hold the last reference to a node, whose clean-up may start others: let go outside the list.
    std::vector<std::shared_ptr<RunningAction>> ended;
    for (auto& run : running_) {
        if (run->stopped) ended.push_back(std::move(run));
    }
    std::erase(running_, nullptr);
}

int ActionRunner::runningCount() const {
    return static_cast<int>(std::ranges::count_if(running_, [](const auto& run) { return !run->stopped; }));
}

}  // namespace morvask
