#pragma once

#include "game/error_code.h"
#include "net/request.h"

namespace morvask {

/// A command that shows the text of a refusal itself.
template <class Request>
struct ReportingCommand : AbstractC2SCommand<Request> {
    using C2SCommand<Request, 0>::C2SCommand;

    void refused(ReturnCode state) const { ErrorCode::popErrorCodeTip(state); }
};

/// Tells the server that a queue's order has run its time. The clock sends it, not the player, and nothing waits on
/// its reply, so it holds no input: a tap that comes meanwhile reaches what it was meant for.
template <class Request>
struct QueueEndNotice : ReportingCommand<Request> {
    static constexpr bool isBackground = true;
};

}  // namespace morvask
