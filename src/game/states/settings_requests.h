#pragma once

#include "game/states/set_states.h"
#include "net/request.h"
#include "protocol/states/settings_messages.h"

namespace morvask {

/// Sends a word of switches as it stands now. A refusal leaves the local word as it is. Until an answer comes the
/// word counts as unsent, so that a login in between does not undo it.
template <class Request>
struct SettingsCommand : AbstractC2SCommand<Request> {
    static constexpr bool isBackground = true;

    SettingsCommand() {
        this->request.word = static_cast<std::uint32_t>(SetStates::get().getList().get(Request::kKey));
        SetStates::get().keepUnsent(Request::kKey, this->request.word);
    }
    void apply(const typename Request::Reply&) const { SetStates::get().answered(Request::kKey, this->request.word); }
    void refused(ReturnCode) const { SetStates::get().answered(Request::kKey, this->request.word); }
};

using SetPayTipCommand = SettingsCommand<protocol::SetPayTip>;
using SetNoticeCommand = SettingsCommand<protocol::SetNotice>;
using SetCommonCommand = SettingsCommand<protocol::SetCommon>;

/// After a login has put the unsent words back over the server's: sends each once more.
void resendUnsentSwitches();

}  // namespace morvask
