/*
 * Leads the player back to login in two steps: begin cuts the connection, then finish, on a zero
 * timer, stops the models' timers and announces the change of scene. A login from another device
 * and an account replaced in the SDK both end here, the former once its alert is closed.
 */
#include "game/connection/return_to_login.h"

#include "base/event_types.h"
#include "base/version.h"
#include "game/connection/connection_texts.h"
#include "game/connection/net_detector.h"
#include "game/connection/net_manager.h"
#include "game/feedback.h"
#include "game/guide_link.h"
#include "game/player/user_info_mgr.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "net/s2c_data_update.h"
#include "protocol/login/login.h"
#include "services/cfg.h"
#include "services/language.h"
#include "services/local_noti.h"

namespace morvask {
namespace {

void disconnectForGood() {
    // The detector goes first; still in Watching, it would take the close for a loss and start to
    // reconnect.
    if (auto* detector = NetDetector::find()) detector->stop();
    NetManager::get().close();
}

void onRepeatLogin(const protocol::RepeatLoginPush&) {
    disconnectForGood();
    Feedback::get().alert({.text = Language::get(texts::connection::kAccountLoggedAnotherDevice),
                           .onClosed = {&ReturnToLogin::get(), &ReturnToLogin::begin}});
}

}  // namespace

ReturnToLogin::ReturnToLogin() {
    if (auto* sdk = SDK_Delegate()) listen(*sdk, sdk->EVT_TYPE_ACCOUNT_REPLACED, &ReturnToLogin::begin);
}

void ReturnToLogin::begin() {
    delayedBegin_.stop();
    // While the second step is pending, a return is already under way and further calls change
    // nothing.
    if (secondStep_.isRunning()) return;
    // Set before the disconnect below, so a call that the closing itself provokes already meets
    // the check above.
    secondStep_.timeOut({this, &ReturnToLogin::finish}, 0);
    if (GuideLink::isRunning()) GuideLink::get().hideHollowMask();
    if (auto* user = UserInfoMgr::find()) user->clearChatAndMailData();
    disconnectForGood();
}

void ReturnToLogin::beginNextFrame() {
    delayedBegin_.timeOut({this, &ReturnToLogin::begin}, 0);
}

void ReturnToLogin::finish() {
    if (auto* user = UserInfoMgr::find()) user->stopUpdateCheck();
    LocalNoti::get().app2background();
    if (auto* guide = GuideLink::find()) guide->reset();
    CommonBroadcast::get().dispatchEvent(BACK_2_LOGIN_SCENCE);
    dispatchEvent(EVT_SHOW_LOADING_SCENE);
}

// True only if the given version compares higher than the client's own from CFG; an equal one is
// no update.
bool ReloginUpdateCheck::isHasUpdate(std::string_view curClientVersion) {
    return compareVersion(curClientVersion, CFG::get().getVersion()) > 0;
}

void registerConnectionPushes(S2CDataUpdate& pushes) {
    pushes.on(onRepeatLogin);
}

}  // namespace morvask
