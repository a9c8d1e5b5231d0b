#pragma once

#include "base/event.h"
#include "game/battle/fight_action.h"

namespace morvask {

/// The in-process counterpart of the socket, between the battle simulation and the battle window: actions stream one
/// way, and the skip request goes the other. Everything happens inside the call.
class Adapter_local : public Manager<Adapter_local> {
public:
    static constexpr Event<const FightAction&> EVENT_TYPE_FIGHT_EVENT{"event_type_fight_event"};

    void write(const FightAction& action) { dispatchEvent(EVENT_TYPE_FIGHT_EVENT, action); }

    /// Sets the one handler of the skip request, replacing any other.
    void addChannel(Callback<> handler) { skipHandler_ = std::move(handler); }

    /// Removes the handler if it is still `owner`'s: a replay sets its own before the old battle has left.
    void rmChannel(const Owner& owner) {
        if (skipHandler_.isBoundTo(owner)) skipHandler_ = {};
    }

    /// Runs the handler and then `done`; without a handler, neither.
    void send(const Callback<>& done) const {
        if (!skipHandler_) return;
        skipHandler_();
        done();
    }

private:
    Callback<> skipHandler_;
};

/// Ends the running battle at once, with the server's result.
struct SkipFightCommand {};

inline void exec(SkipFightCommand, const Callback<>& done = {}) {
    Adapter_local::get().send(done);
}

}  // namespace morvask
