#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/scheduler.h"
#include "services/login_data.h"

namespace morvask {

class SocketAdapter;
struct RoleData;
enum class NetCode;
namespace protocol {
struct LoginReply;
}

inline constexpr Event<> NET_START_CONNECT{"net_start_connect"};
inline constexpr Event<> NET_CONNECT_SUCC{"net_connect_succ"};
inline constexpr Event<> NET_CONNECT_FAIL{"net_connect_fail"};
inline constexpr Event<> NET_GET_ENCYPTION{"net_get_encyption"};
/// No key came in time; the connection has been closed, so NET_EXCEPTION_EVENT came just before.
inline constexpr Event<> NET_ENCYPTION_TIMEOUT{"net_encyption_timeout"};
inline constexpr Event<> NET_INIT_ENCYPTION_COMPLETE{"net_init_encyption_complete"};
/// Requests can be sent.
inline constexpr Event<> NET_INIT_COMMUNICTION_COMPLETE{"net_init_communiction_complete"};
/// The models hold the login record. The login view raises it once more, on CommonBroadcast, when it is done.
inline constexpr Event<> NET_LOGIN_SUCC{"net_login_succ"};
/// With the server's text, and whether it demands a new app.
inline constexpr Event<const std::string&, bool> NET_LOGIN_FAIL{"net_login_fail"};
/// A connection that was up has closed, whoever closed it; also one whose server could not prove itself.
inline constexpr Event<> NET_EXCEPTION_EVENT{"net_exception_event"};

/// Owns the one connection to the game server and reports each step as one of the events above. It never retries:
/// the login view drives the first connection, NetDetector the later ones.
class NetManager : public Manager<NetManager> {
public:
    static constexpr double kKeyWaitSeconds = 15;

    NetManager();
    ~NetManager() override;

    /// The account and server to use from now on, also for silent logins.
    void init(LoginData connectData) { data_ = std::move(connectData); }
    const LoginData& getConnectData() const { return data_; }

    void connect();
    void close();
    /// Sends the build's login request.
    void loginServer();

    /// The player and the server, as the stores want to be told. After a login.
    RoleData roleData() const;

    /// Whether this build's refusals are shown here, so that the login view shows none.
    static bool showsLoginRefusals();

private:
    void onConnectResult(bool isConnected);
    void onSocketEvent(NetCode code);
    void initCommunication();
    void onLoginReply(const protocol::LoginReply& reply);
    void trackLogin();
    void trackLevel() const;

    LoginData data_;
    std::unique_ptr<SocketAdapter> adapter_;
    Timer keyWait_;
    Timer setUpDelay_;
};

}  // namespace morvask
