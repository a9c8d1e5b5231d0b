#include "screens/login/abstract_login_view.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/director.h"
#include "game/connection/net_detector.h"
#include "game/connection/net_manager.h"
#include "game/data_requires.h"
#include "game/login/server_list_mgr.h"
#include "net/account_mgr.h"
#include "net/request_layer.h"
#include "screens/common/pick_lists/server_list_cvs.h"
#include "screens/login/login_texts.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/xml_decoder.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

constexpr double kAccountY = 276;
constexpr double kServerY = 196;
constexpr double kEnterY = 100;

constexpr double kSlideInSeconds = 0.8;
constexpr double kEnterButtonDelay = 0.7;
constexpr double kQuickSeconds = 0.2;

Handle<Button> addControl(Node& view, const char* name, const char* image, double y) {
    const auto button = view.add<Button>(" ", image);
    button->setName(name);
    button->setTextCenter();
    button->setPosition({view.getWidth() / 2, y});
    button->setVisible(false);
    return button;
}

/// Slides a control between its resting place and just beyond the left (-1) or right (1) edge.
void slide(Node& control, int side, bool isEntering) {
    const Vec2 rest{control.getParent()->getWidth() / 2, control.getPosition().y};
    const Vec2 outside = rest + Vec2{side * (rest.x + control.getWidth() / 2), 0};
    control.stopAllActions();
    control.setPosition(isEntering ? outside : rest);
    control.runAction(isEntering ? act::moveTo(kSlideInSeconds, rest, Ease::BackInOut)
                                 : act::moveTo(kQuickSeconds, outside));
}

}  // namespace

AbstractLoginView::AbstractLoginView() : Layout{visibleSize()} {
    uiUName_ = addControl(*this, "uiUName", "loadingGeneralButton_normal.png", kAccountY);
    uiSName_ = addControl(*this, "uiSName", "loadingGeneralButton_normal.png", kServerY);
    uiEnter_ = addControl(*this, "uiEnter", "loginButton_normal.png", kEnterY);
    uiEnter_->setString(Language::get(texts::login::kPlay));
    uiEnter_->uiText()->setCssStyle(CssStyles::alterTitle);

    uiUName_->onClick(this, &AbstractLoginView::enterUNameInputView);
    uiSName_->onClick(this, &AbstractLoginView::enterServerSelectView);
    uiEnter_->onClick(this, &AbstractLoginView::enterGame);
    listenToConnection();
}

void AbstractLoginView::listenToConnection() {
    const auto during = [this](Phase phase, EventDispatcher& source, const auto& event, auto handler) {
        listen(source, event, [this, phase, handler] {
            if (phase_ == phase) handler();
        });
    };
    NetManager& net = NetManager::get();
    during(Phase::Connecting, net, NET_CONNECT_FAIL, [this] { failWith("ug7"); });
    // The key exchange ends in a close both when it times out and when the server cannot prove itself.
    during(Phase::Connecting, net, NET_EXCEPTION_EVENT, [this] { failWith("ug9"); });
    during(Phase::Connecting, net, NET_INIT_COMMUNICTION_COMPLETE, [this] { login(); });

    during(Phase::LoggingIn, net, NET_LOGIN_SUCC, [this] { loginSuccHandler(); });
    during(Phase::LoggingIn, net, NET_EXCEPTION_EVENT, [this] { failWith("ug9"); });
    during(Phase::LoggingIn, CommonBroadcast::get(), EVT_TYPE_NET_TIME_OUT, [this] { failWith("ug9"); });
    during(Phase::LoggingIn, CommonBroadcast::get(), NET_DECODE_ERR, [this] { failWith("ug14"); });
    listen(net, NET_LOGIN_FAIL, [this](const std::string& errInfo, bool isForceUpdate) {
        if (phase_ == Phase::LoggingIn) loginFailHandler(errInfo, isForceUpdate);
    });
}

void AbstractLoginView::getLoginDataComplete() {
    for (const auto& control : {uiEnter_, uiUName_, uiSName_}) control->setVisible(true);
    updateUserInfo();
    playEnterEff();
}

void AbstractLoginView::updateUserInfo() {
    if (!loginData_) return;
    uiUName_->setString(loginData_->isTourist ? Language::get(texts::login::kGuest)
                                              : XMLDecoder::escape(loginData_->uid));
    uiSName_->setString(XMLDecoder::escape(ServerListMgr::get().getServerData(loginData_->serverId).name));
    // The account of a login on its way is the one that is stored and logs in again after a lost connection: a box
    // that closes only after the enter button's tap must not put another in its place.
    if (!isEntering_) NetManager::get().init(*loginData_);
}

void AbstractLoginView::playEnterEff() {
    uiEnter_->stopAllActions();
    uiEnter_->setOpacity(0);
    uiEnter_->runAction(act::delay(kEnterButtonDelay).then(act::fadeIn(kQuickSeconds)));
    slide(*uiUName_, -1, true);
    slide(*uiSName_, 1, true);
    if (!logsControls()) return;
    for (const auto& control : {uiEnter_, uiUName_, uiSName_}) awaitActionsOf(control);
    timeout({this, &AbstractLoginView::logControls}, std::max(kSlideInSeconds, kEnterButtonDelay + kQuickSeconds));
}

void AbstractLoginView::logControls() const {
    const Size screen = visibleSize();
    logInfo("<LoginView>: the title screen has buttons at {} of {:.0f}x{:.0f}", buttonsInSight(*this), screen.width,
            screen.height);
}

void AbstractLoginView::playExitEff(Callback<> completeCallback) {
    uiEnter_->stopAllActions();
    uiEnter_->setOpacity(255);
    uiEnter_->runAction(act::fadeOut(kQuickSeconds));
    slide(*uiUName_, -1, false);
    slide(*uiSName_, 1, false);
    timeout(std::move(completeCallback), kQuickSeconds);
}

void AbstractLoginView::enterServerSelectView() {
    if (!loginData_) return;
    const auto pick = [this](int serverId) {
        if (loginData_) loginData_->serverId = serverId;
    };
    MUIAlter_custom::show({.info = make<ServerListCvs>(loginData_->serverId, Callback<int>{this, pick}),
                           .triggerCloseMethod = CloseMethod::Outside,
                           .callback = {this, &AbstractLoginView::updateUserInfo}});
}

void AbstractLoginView::setEnabledEnterButton(bool value) {
    uiEnter_->setEnabled(value);
    uiEnter_->setIsGray(!value);
    // The account and the server are those of the login that the enter button starts: chosen while it runs, they
    // would become those of the next silent login instead.
    uiUName_->setEnabled(value);
    uiSName_->setEnabled(value);
}

void AbstractLoginView::enterGame() {
    // What the player typed in a box that is still closing has not reached the connection yet.
    updateUserInfo();
    isEntering_ = true;
    setEnabledEnterButton(false);
    playExitEff({this, &AbstractLoginView::initConnect});
}

void AbstractLoginView::initConnect() {
    AudioManager::get().playEffect(SoundRes::SND_CONNECTING);
    LanguageUtils::get().loadSecondFiles();
    loginTip_ = CommunicationWaitingMask::show();
    NetManager::get().connect();
    phase_ = Phase::Connecting;
}

void AbstractLoginView::login() {
    logInfo("\t导入数据相关文件");
    if (!guarded([] { DataRequires::get().load(); })) return failWith("ug14");
    phase_ = Phase::LoggingIn;
    NetManager::get().loginServer();
}

void AbstractLoginView::loginSuccHandler() {
    phase_ = Phase::Ready;
    // A connection started again before this login answered has taken its waiting mask away already.
    if (loginTip_) loginTip_->hide();
    AccountMgr::storageAccount(NetManager::get().getConnectData());
    if (auto* detector = NetDetector::find()) detector->start();
    AudioManager::get().playMusic(SoundRes::MUSIC_GENERAL);
    CommonBroadcast::get().dispatchEvent(NET_LOGIN_SUCC);
}

void AbstractLoginView::loginFailHandler(const std::string& errInfo, bool) {
    stopLogin();
    backToReady();
    MUIAlter::show({.info = errInfo});
}

void AbstractLoginView::failWith(const char* textKey) {
    stopLogin();
    MUIAlter::show({.info = Language::get(textKey), .callback = {this, &AbstractLoginView::backToReady}});
}

void AbstractLoginView::stopLogin() {
    phase_ = Phase::Ready;
    isEntering_ = false;
    NetManager::get().close();
    if (loginTip_) loginTip_->hide();
}

void AbstractLoginView::backToReady() {
    setEnabledEnterButton(true);
    playEnterEff();
}

}  // namespace morvask
