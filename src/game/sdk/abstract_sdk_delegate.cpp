/*
 * Stores each login before announcing it, so that listeners of the success event read the new
 * account, and passes links on to OpenURL.
 */
#include "game/sdk/abstract_sdk_delegate.h"

#include "base/log.h"
#include "platform/open_url.h"

namespace morvask {

void AbstractSDKDelegate::doOpenUrl(const std::string& link) {
    OpenURL::get().open(link);
}

void AbstractSDKDelegate::acceptLogin(Login login) {
    login_ = std::move(login);
    // UC's user id is its token.
    logInfo("\t<{}>:\tlogin\t{}\t{}", name_, login_.uid == login_.accessToken ? "" : login_.uid, login_.userName);
    dispatchEvent(EVT_TYPE_LOGIN_SUCCESS);
}

}  // namespace morvask
