#pragma once

#include "net/request.h"
#include "protocol/login/login.h"

namespace morvask {

namespace LoginDataDecoder {

/// Sets the clock by the server's, then fills and starts the models. When the record names a newer client it reads no
/// further, starts the return to the loading scene, and gives false.
bool decode(const protocol::LoginRecord& record);

}  // namespace LoginDataDecoder

/// A login's callback sees an outdated client as a refusal.
template <class Request>
struct LoginCommandOf : AbstractC2SCommand1<Request> {
    using C2SCommand<Request, 1>::C2SCommand;

    void apply(protocol::LoginReply& reply) const {
        if (!reply.isSuccess || LoginDataDecoder::decode(reply.record)) return;
        reply.isSuccess = false;
        reply.errorText = "There is a need to update the content";
    }
};

using LoginCommand = LoginCommandOf<protocol::Login>;
using LoginWithTouristCommand = LoginCommandOf<protocol::LoginWithTourist>;
using LoginWith360Command = LoginCommandOf<protocol::LoginWith360>;
using LoginWithTavrixCommand = LoginCommandOf<protocol::LoginWithTavrix>;
using LoginWith1Command = LoginCommandOf<protocol::LoginWith1>;
using LoginWithUCCommand = LoginCommandOf<protocol::LoginWithUC>;
using LoginWithHuaWeiCommand = LoginCommandOf<protocol::LoginWithHuaWei>;
using LoginWithVivoCommand = LoginCommandOf<protocol::LoginWithVivo>;

/// Both hand the new credentials to NetManager, for its silent logins. Storing them on the device is the caller's job.
struct BindingAccountCommand : AbstractC2SCommand1<protocol::BindingAccount> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& reply) const;
};

struct ChangePasswordCommand : AbstractC2SCommand1<protocol::ChangePassword> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

}  // namespace morvask
