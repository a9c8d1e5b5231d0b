#pragma once

#include "game/error_code.h"
#include "net/request.h"

namespace morvask {

/// A command that shows the text of a refusal itself.
template <class Request>
struct ReportingCommand : AbstractC2SCommand<Request> {
    using AbstractC2SCommand<Request>::C2SCommand;

    void refused(ReturnCode state) const { ErrorCode::popErrorCodeTip(state); }
};

}  // namespace morvask
