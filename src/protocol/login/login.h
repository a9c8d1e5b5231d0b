/*
 * Declares the heartbeat, the login requests, the account requests and their replies. The login
 * requests differ in channel, code and credentials, but all end with a languageId and have
 * hasState false, because their replies open with a success flag instead of a state byte. That
 * flag chooses between a LoginRecord and an error text.
 */
#pragma once

#include <string>
#include <vector>

#include "protocol/message.h"

namespace morvask::protocol {

struct HeartBeat {
    // With neither an operation code nor fields, the body is empty.
    static constexpr Operation kOperation{ChannelIds::BEART_BEAT, std::nullopt, false};
    using Reply = Empty;
    void fields(Wire&) {}
};

/// The account has logged in on another connection.
struct RepeatLoginPush {
    static constexpr PushKind kKind = PushKind::REPEAT_LOGIN;
    void fields(Wire&) {}
};

/// What follows a successful login.
struct LoginRecord {
    int serverZone = 0;  ///< Whole hours east of UTC, without daylight saving.
    int serverHour = 0;
    std::int64_t serverTime = 0;
    std::string newestClientVersion;
    /// The PlayerRecord, still encoded: an outdated client must not try to read it.
    ByteArray player;

    void fields(Wire& wire);
};

// The flag decides which members mean something: record after a success, errorText after a
// refusal. The two update members keep their defaults unless the reply is read as a
// StoreLoginReply.
struct LoginReply {
    bool isSuccess = false;
    std::string errorText;
    bool isForceUpdate = false;
    std::string updateUrl;
    LoginRecord record;

    void fields(Wire& wire);
};

/// The reply of the stores whose refusals can ask for a new app.
struct StoreLoginReply : LoginReply {
    // Hides the base method rather than overriding it, as neither is virtual. Called through a
    // LoginReply reference, it would leave out isForceUpdate and updateUrl, so the reply must be
    // handled by its own type.
    void fields(Wire& wire);
};

// Sends no password; the request with code 2 on the same channel does.
struct LoginWithTourist {
    static constexpr Operation kOperation{ChannelIds::LOGIN, 1, false};
    using Reply = LoginReply;
    std::string uid;
    int languageId = 0;

    void fields(Wire& wire) {
        wire.str(uid);
        wire.u8(languageId);
    }
};

struct Login {
    static constexpr Operation kOperation{ChannelIds::LOGIN, 2, false};
    using Reply = LoginReply;
    std::string uid;
    std::string pwd;
    int languageId = 0;

    void fields(Wire& wire) {
        wire.str(uid);
        wire.str(pwd);
        wire.u8(languageId);
    }
};

// Sends the token without a uid, unlike the Tavrix request.
struct LoginWith360 {
    static constexpr Operation kOperation{ChannelIds::LOGIN_360, 1, false};
    using Reply = LoginReply;
    std::string accessToken;
    int languageId = 0;

    void fields(Wire& wire) {
        wire.str(accessToken);
        wire.u8(languageId);
    }
};

struct LoginWithTavrix {
    static constexpr Operation kOperation{ChannelIds::LOGIN_TAVRIX, 1, false};
    using Reply = LoginReply;
    std::string accessToken;
    std::string uid;
    int languageId = 0;

    void fields(Wire& wire) {
        wire.str(accessToken);
        wire.str(uid);
        wire.u8(languageId);
    }
};

// Sends a channelId and a uid besides the token and client version that LoginWithToken has.
struct LoginWith1 {
    static constexpr Operation kOperation{ChannelIds::LOGIN_1, 1, false};
    using Reply = StoreLoginReply;
    std::string channelId;
    std::string uid;
    std::string accessToken;
    std::string clientVersion;
    int languageId = 0;

    void fields(Wire& wire) {
        wire.str(channelId);
        wire.str(uid);
        wire.str(accessToken);
        wire.str(clientVersion);
        wire.u8(languageId);
    }
};

// Stores with the same fields differ only in the channel, which makes each alias below a request
// type of its own. A further store of this shape needs just a ChannelIds value and an alias.
template <ChannelIds channel>
struct LoginWithToken {
    static constexpr Operation kOperation{channel, 1, false};
    using Reply = StoreLoginReply;
    std::string accessToken;
    std::string clientVersion;
    int languageId = 0;

    void fields(Wire& wire) {
        wire.str(accessToken);
        wire.str(clientVersion);
        wire.u8(languageId);
    }
};

using LoginWithUC = LoginWithToken<ChannelIds::LOGIN_UC>;
using LoginWithHuaWei = LoginWithToken<ChannelIds::LOGIN_HUA_WEI>;
using LoginWithVivo = LoginWithToken<ChannelIds::LOGIN_VIVO>;

/// Turns the device's guest account into an account with a name and a password.
struct BindingAccount {
    // No separate state byte is declared because Reply reads the state itself; with hasState left
    // true it would be expected twice.
    static constexpr Operation kOperation{ChannelIds::CHANGENAME, 2, false};

    enum class Failure { NONE = 0, USER_NAME_EXIST = 1, REGISTER_COUNT_FULL = 2 };

    /// Holds its own state, because a refusal carries fields too.
    struct Reply {
        // To be tested before failure: a state other than REGISTER_FAIL ends the reply, and
        // failure then stays NONE even if the state is not SUCCESS.
        ReturnCode state = ReturnCode::SUCCESS;
        Failure failure = Failure::NONE;
        // Sent only with REGISTER_COUNT_FULL.
        std::vector<std::string> boundAccounts;

        void fields(Wire& wire);
    };

    std::string uid;
    std::string pwd;

    void fields(Wire& wire) {
        wire.str(uid);
        wire.str(pwd);
    }
};

// Shares its channel with BindingAccount, code 2, and with the guide step, code 3, since GUIDE
// equals CHANGENAME. The codes on that channel must therefore stay distinct across all of these.
struct ChangePassword {
    static constexpr Operation kOperation{ChannelIds::CHANGENAME, 4};
    using Reply = Empty;
    std::string oldPwd;
    std::string newPwd;

    void fields(Wire& wire) {
        wire.str(oldPwd);
        wire.str(newPwd);
    }
};

}  // namespace morvask::protocol
