/*
 * Finds or creates the player behind a login request and answers with that player's record. Guest
 * and store logins look up a credential, password logins an account name; both kinds of name lead
 * to a player id in the store. An accepted login ends in admit, which fills the reply, and a
 * refused one in refuseLogin. A guest can bind a name and password to the same player, which the
 * password route then reaches too.
 */
#include "base/calendar.h"
#include "base/crypto.h"
#include "base/stand_in_contract.h"
#include "base/version.h"
#include "devserver/login/account.h"
#include "devserver/router.h"
#include "devserver/seeds.h"
#include "devserver/update/release.h"
#include "devserver/world/world_map.h"
#include "protocol/login/login.h"
#include "protocol/player/player_record.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// Maps an account name to its player's id. As a kind of its own, it keeps a name that looks like a
// device digest from finding a guest.
constexpr std::string_view kAccountNames = "account";
/// Guests by the digest of their device identity, which is their secret, and the stores' users by their id.
constexpr std::string_view kCredentials = "credential";
constexpr std::size_t kMaxAccountsPerDevice = 3;

// An empty field, a wrong password and a refused store token all get this same text, so the reply
// does not tell them apart. Languages other than the two Chinese ones get English.
LoginReply refuseLogin(int languageId) {
    return {.errorText = languageId == kSimplifiedChinese    ? "账号或密码错误。"
                         : languageId == kTraditionalChinese ? "帳號或密碼錯誤。"
                                                             : "Wrong account name or password."};
}

// The last step of every accepted login. The language is stored first, since the welcome mail is
// later chosen by it, and advance() comes before the onLogin hooks, so that they describe the
// player as it stands after that call. The user name is written after the hooks and so replaces
// whatever they put there.
LoginReply admit(Context player, int languageId) {
    player.state<Account>().languageId = languageId;
    player.advance();
    PlayerRecord record;
    for (const auto describe : player.transaction().router.onLogin) describe(player, record);
    record.profile.userName = player.state<Account>().name;
    player.transaction().loggedIn = player.playerId();
    // The hour is what remains of the current day: at 90,000 seconds, 90,000 % 86,400 leaves
    // 3,600, which is hour 1. The newest client version is read from player 0, whose state holds
    // the release for the whole server.
    return {.isSuccess = true,
            .record = {.serverHour = static_cast<int>(player.now() % kSecondsPerDay / kSecondsPerHour),
                       .serverTime = player.now(),
                       .newestClientVersion = player.as(0).state<Release>().newestVersion(),
                       .player = encode(record)}};
}

/// A player for a human, who begins as the server's new players do.
Context createHuman(Context context) {
    const Context player = context.createPlayer();
    const NewPlayers& newPlayers = context.transaction().newPlayers;
    // Zero means that no distance was asked for, and then no city is founded here.
    if (newPlayers.homeApart > 0) foundCityApart(player, newPlayers.homeApart);
    if (newPlayers.areBuiltUp) seedFullPlayer(Player{player});
    return player;
}

/// The player of a device or of a store's user; the first login makes one.
Context playerWith(Context context, const std::string& credential) {
    if (const auto known = context.store().findName(kCredentials, credential)) return context.as(*known);
    const Context player = createHuman(context);
    context.store().setName(kCredentials, credential, player.playerId());
    return player;
}

// The store keeps the digest of the uid, not the uid itself. A digest is hex digits alone while a
// store user's credential contains a colon, so the two can share one kind of name without
// clashing. The digest is also kept in the account, where binding and the password login look for
// it.
LoginReply loginAsGuest(Context context, const LoginWithTourist& request) {
    if (request.uid.empty()) return refuseLogin(request.languageId);
    const std::string device = crypto::sha256Hex("guest:" + request.uid);
    const Context player = playerWith(context, device);
    player.state<Account>().device = device;
    return admit(player, request.languageId);
}

void setCredentials(Context player, const std::string& name, const std::string& password) {
    Account& account = player.state<Account>();
    account.name = name;
    account.password = PasswordHash::of(password);
    player.store().setName(kAccountNames, name, player.playerId());
}

/// A name that nobody has yet is registered with the password given.
LoginReply loginWithPassword(Context context, const Login& request) {
    if (request.uid.empty() || request.pwd.empty()) return refuseLogin(request.languageId);
    const auto known = context.store().findName(kAccountNames, request.uid);
    const Context player = known ? context.as(*known) : createHuman(context);
    // The password is checked for a known name only; an unknown one has just got a fresh player,
    // which takes the name and password as they come.
    if (!known) {
        setCredentials(player, request.uid, request.pwd);
    } else if (!player.state<Account>().password.matches(request.pwd)) {
        return refuseLogin(request.languageId);
    }
    // The first login with the account lets the device's guest identity go; from now on it makes a new guest.
    const std::string& device = player.state<Account>().device;
    // The id is compared because the device may have a newer guest by now. Say player 1 binds a
    // name and logs in with it: the credential goes. The next guest login on that device makes
    // player 2 under the same digest, and when player 1 logs in again, the credential leads to 2,
    // not 1, and stays.
    if (const auto guest = context.store().findName(kCredentials, device); guest && *guest == player.playerId()) {
        context.store().eraseName(kCredentials, device);
    }
    return admit(player, request.languageId);
}

// One body serves all the stores: the `requires` tests compile a step in only for request types
// that have the field. A client that is too old is told to update before its token is looked at,
// so no player is made for it.
template <class Request, SDKType store>
typename Request::Reply loginWithStore(Context context, const Request& request) {
    if constexpr (requires { request.clientVersion; }) {
        const Release& release = context.as(0).state<Release>();
        if (compareVersion(request.clientVersion, release.oldestStoreClient) < 0) {
            return {{.isForceUpdate = true, .updateUrl = release.nativeUpdateUrl}};
        }
    }
    std::optional<std::string> userId = stand_in::userIdOf(store, request.accessToken);
    if constexpr (requires { request.uid; }) {
        // The token decides who the user is; a uid in the request must agree with it. An empty
        // optional differs from any string, so a refused token stays refused here.
        if (userId != request.uid) userId.reset();
    }
    if (!userId) return {refuseLogin(request.languageId)};
    return {admit(playerWith(context, fmt::format("{}:{}", storeName(store), *userId)), request.languageId)};
}

// Looks through every account in the store. An account keeps its device digest after the guest
// credential is erased, so players bound earlier from the device still count; guests without a
// name do not.
std::vector<std::string> accountsBoundFrom(Store& store, const std::string& device) {
    std::vector<std::string> names;
    for (const Id id : store.keys<Account>()) {
        const Account& account = store.get<Account>(id);
        if (account.device == device && !account.name.empty()) names.push_back(account.name);
    }
    return names;
}

BindingAccount::Reply bindAccount(Context player, const BindingAccount& request) {
    using enum BindingAccount::Failure;
    const Account& account = player.state<Account>();
    // Only a guest without a name may bind: a player made by a store or password login has no
    // device, and one already bound has a name.
    require(!account.device.empty() && account.name.empty(), ReturnCode::CONDITIONS_NOT_MET);
    require(!request.uid.empty() && !request.pwd.empty(), ReturnCode::BAD_NAME);
    if (player.store().findName(kAccountNames, request.uid)) return {ReturnCode::REGISTER_FAIL, USER_NAME_EXIST};

    const auto bound = accountsBoundFrom(player.store(), account.device);
    if (bound.size() >= kMaxAccountsPerDevice) return {ReturnCode::REGISTER_FAIL, REGISTER_COUNT_FULL, bound};

    // The device's guest identity still reaches this player until the account first logs in, so that a binding
    // whose reply was lost strands nobody.
    setCredentials(player, request.uid, request.pwd);
    return {};
}

void changePassword(Context player, const ChangePassword& request) {
    PasswordHash& password = player.state<Account>().password;
    // The old password is checked before the same reference is overwritten. An empty new password
    // is refused with the same code as a wrong old one.
    require(password.matches(request.oldPwd) && !request.newPwd.empty(), ReturnCode::WRONG_PASSWORD);
    password = PasswordHash::of(request.newPwd);
}

Empty heartBeat(Context, const HeartBeat&) {
    return {};
}

}  // namespace

// Handlers under onWithoutLogin are open to a connection that has no player yet; the last two work
// on the logged-in player's own account.
void registerLogin(Router& router) {
    router.onWithoutLogin(heartBeat);
    router.onWithoutLogin(loginAsGuest);
    router.onWithoutLogin(loginWithPassword);
    router.onWithoutLogin(loginWithStore<LoginWith360, SDKType::PLATFORM_360>);
    router.onWithoutLogin(loginWithStore<LoginWithTavrix, SDKType::PLATFORM_TAVRIX>);
    router.onWithoutLogin(loginWithStore<LoginWith1, SDKType::PLATFORM_KESTRAND_1>);
    router.onWithoutLogin(loginWithStore<LoginWithUC, SDKType::PLATFORM_UC>);
    router.onWithoutLogin(loginWithStore<LoginWithHuaWei, SDKType::PLATFORM_HUA_WEI>);
    router.onWithoutLogin(loginWithStore<LoginWithVivo, SDKType::PLATFORM_VIVO>);
    router.on(bindAccount);
    router.on(changePassword);
}

}  // namespace morvask::devserver
