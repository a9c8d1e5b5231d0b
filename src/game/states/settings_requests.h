#pragma once

#include "game/states/set_states.h"
#include "net/request.h"
#include "protocol/states/settings_messages.h"

namespace morvask {

/// Sends a word of switches as it stands now. A refusal leaves the local word as it is.
template <class Request>
struct SettingsCommand : AbstractC2SCommand<Request> {
    static constexpr bool isBackground = true;

    SettingsCommand() {
        this->request.word = static_cast<std::uint32_t>(SetStates::get().getList().get(Request::kKey));
    }
};

using SetPayTipCommand = SettingsCommand<protocol::SetPayTip>;
using SetNoticeCommand = SettingsCommand<protocol::SetNotice>;
using SetCommonCommand = SettingsCommand<protocol::SetCommon>;

}  // namespace morvask
