#pragma once

#include "game/error_code.h"
#include "net/request.h"

namespace morvask {

/// Sends a player's action. On success `onSuccess` runs, with the reply if it takes one, after the models have been
/// updated; a refusal shows its text. `onSuccess` is a Callback, or a function that captures nothing that can go away.
template <class Command, class F = Callback<>>
void perform(Command command, F onSuccess = {}) {
    using Reply = typename Command::Reply;
    // Unowned: it holds only the caller's callback, which checks its own owner.
    exec(std::move(command), Command::Done::unowned([onSuccess](ReturnCode state, const Reply& reply) {
             if (state != ReturnCode::SUCCESS) return ErrorCode::popErrorCodeTip(state);
             detail::callWithLeading(onSuccess, reply);
         }));
}

}  // namespace morvask
