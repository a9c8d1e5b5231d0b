/*
 * Takes the one connection from socket to login and announces each step, leaving the next move to
 * its listeners. connect creates the adapter, onConnectResult begins the wait for a key, and the
 * key event leads through a zero delay to initCommunication, after which loginServer can send. A
 * close of the adapter undoes this in onSocketEvent. adapter_ is null whenever there is no
 * connection or attempt.
 */
#include "game/connection/net_manager.h"

#include "base/log.h"
#include "game/feedback.h"
#include "game/login/login_requests.h"
#include "game/login/server_list_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "net/s2c_data_update.h"
#include "net/socket_adapter.h"
#include "platform/deployment.h"
#include "services/cfg.h"
#include "services/language_utils.h"

namespace morvask {
namespace {

void logStep(std::string_view step) {
    logInfo("<NetManager>: {}", step);
}

/// Calls `send` with the login command of a build that has a store.
void withStoreLogin(SDKType store, int languageId, auto send) {
    const AbstractSDKDelegate& sdk = AbstractSDKDelegate::get();
    const std::string& token = sdk.getAccessToken();
    const std::string version = CFG::get().getVersion();
    switch (store) {
        case SDKType::PLATFORM_360: return send(LoginWith360Command{{token, languageId}});
        case SDKType::PLATFORM_TAVRIX: return send(LoginWithTavrixCommand{{token, sdk.getUid(), languageId}});
        case SDKType::PLATFORM_KESTRAND_1:
            return send(LoginWith1Command{{sdk.getChannelId(), sdk.getUid(), token, version, languageId}});
        case SDKType::PLATFORM_UC: return send(LoginWithUCCommand{{token, version, languageId}});
        case SDKType::PLATFORM_HUA_WEI: return send(LoginWithHuaWeiCommand{{token, version, languageId}});
        case SDKType::PLATFORM_VIVO: return send(LoginWithVivoCommand{{token, version, languageId}});
    }
}

// A forced update leads to the update prompt instead of the error text.
void showRefusal(const protocol::LoginReply& reply) {
    if (!reply.isForceUpdate) return Feedback::get().alert({.text = reply.errorText});
    ServerListMgr::get().askForNativeUpdate(reply.updateUrl);
}

}  // namespace

NetManager::NetManager() = default;

// Defined here, where SocketAdapter is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
NetManager::~NetManager() = default;

void NetManager::connect() {
    logStep("connecting");
    // Drops an earlier connection first, so two adapters never exist side by side under this
    // manager.
    close();
    const auto& server = ServerListMgr::get().getServerData(data_.serverId);
    adapter_ = std::make_unique<SocketAdapter>(Deployment::settings().trustRootPem);
    adapter_->addEventListener(SocketAdapter::NET_SOCKET_EVENT, this, &NetManager::onSocketEvent);
    adapter_->connect(server.ip, server.port, {this, &NetManager::onConnectResult});
    dispatchEvent(NET_START_CONNECT);
}

void NetManager::close() {
    // The adapter is moved out before it is closed. adapter_ is then already null while the close
    // event is handled, so the reset in onSocketEvent cannot destroy the adapter in the middle of
    // its own close, and a further close() does nothing.
    if (const auto closing = std::move(adapter_)) closing->close();
}

void NetManager::loginServer() {
    const int languageId = LanguageUtils::get().getId();
    logStep(fmt::format("logging in, language {}", languageId));
    // Generic because each build has its own command type. The return code is ignored: success is
    // read from the reply itself.
    const auto send = [this](auto command) {
        exec(std::move(command),
             {this, [this](ReturnCode, const protocol::LoginReply& reply) { onLoginReply(reply); }});
    };
    if (const auto store = CUR_SDK()) {
        withStoreLogin(*store, languageId, send);
    } else if (data_.isTourist) {
        send(LoginWithTouristCommand{{data_.uid, languageId}});
    } else {
        send(LoginCommand{{data_.uid, data_.pwd.value_or(""), languageId}});
    }
}

// Without a store the result is false, and likewise for the 360 and Tavrix builds; there
// onLoginReply only raises NET_LOGIN_FAIL and the login view shows the text.
bool NetManager::showsLoginRefusals() {
    const auto store = CUR_SDK();
    return store && store != SDKType::PLATFORM_360 && store != SDKType::PLATFORM_TAVRIX;
}

void NetManager::onConnectResult(bool isConnected) {
    logStep(isConnected ? "connected" : "cannot connect");
    // An attempt that never came up ends in NET_CONNECT_FAIL, not in NET_EXCEPTION_EVENT, which is
    // kept for connections that were up.
    if (!isConnected) {
        adapter_.reset();
        return dispatchEvent(NET_CONNECT_FAIL);
    }
    adapter_->check();
    const auto giveUp = [this] {
        logStep("no key came");
        close();
        dispatchEvent(NET_ENCYPTION_TIMEOUT);
    };
    // Any socket event within the 15 seconds ends this wait, be it the key or a close.
    keyWait_.timeOut({this, giveUp}, kKeyWaitSeconds);
    dispatchEvent(NET_CONNECT_SUCC);
    dispatchEvent(NET_GET_ENCYPTION);
}

void NetManager::onSocketEvent(NetCode code) {
    logStep(fmt::format("socket event {}", static_cast<int>(code)));
    keyWait_.stop();
    if (code == NetCode::NET_CODE_INIT_ENCRYPTION) {
        // Puts the set-up off until the adapter's event handler has returned. A close in between
        // must stop this timer, as the branch below does, because initCommunication dereferences
        // adapter_.
        setUpDelay_.timeOut({this, &NetManager::initCommunication}, 0);
    } else if (code == NetCode::NET_CODE_SOCKET_CLOSE) {
        setUpDelay_.stop();
        // Detached before the reset, so the request layer does not keep hold of an adapter that is
        // gone.
        RequestLayer::get().detach();
        adapter_.reset();
        dispatchEvent(NET_EXCEPTION_EVENT);
    }
}

void NetManager::initCommunication() {
    // Must precede the events below: NetDetector sends its login from within
    // NET_INIT_COMMUNICTION_COMPLETE.
    RequestLayer::get().attach(*adapter_);
    const auto onPush = [](ByteArray& push) {
        // A push that arrives while no S2CDataUpdate exists is dropped.
        if (auto* pushes = S2CDataUpdate::find()) pushes->receiveHandler(push);
    };
    adapter_->addBroadcastChannelListener(protocol::kPushChannel, {this, onPush});
    dispatchEvent(NET_INIT_ENCYPTION_COMPLETE);
    dispatchEvent(NET_INIT_COMMUNICTION_COMPLETE);
}

void NetManager::onLoginReply(const protocol::LoginReply& reply) {
    logStep(reply.isSuccess ? "logged in" : "the login was refused");
    if (reply.isSuccess) {
        trackLogin();
        return dispatchEvent(NET_LOGIN_SUCC);
    }
    if (showsLoginRefusals()) showRefusal(reply);
    // Raised even when the refusal has been shown above, since NetDetector relies on it to give
    // up.
    dispatchEvent(NET_LOGIN_FAIL, reply.errorText, reply.isForceUpdate);
}

RoleData NetManager::roleData() const {
    const ServerData& server = ServerListMgr::get().getServerData(data_.serverId);
    const UserInfo& user = UserInfo::get();
    return {user.id.number(), user.name, user.level, server.id, server.name};
}

void NetManager::trackLogin() {
    if (!SDK_Delegate()) return;
    SDK_Delegate()->trakingEnterGame(roleData());
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::playerLvl, &NetManager::trackLevel);
}

// Needs no null test, because trackLogin adds this listener only when there is a delegate.
void NetManager::trackLevel() const {
    SDK_Delegate()->trakingUpdateUserInfo(roleData());
}

}  // namespace morvask
