/*
 * Fits one package to whichever store its SDK names. The init message brings the channel id, and
 * payments, role reports, the back key's question and the platform code all depend on it
 * afterwards. Logins are compared with the one still held, so that a change of account during play
 * can be told from an ordinary login. What needs no special treatment goes to the base class.
 */
#include "game/sdk/aggregator_delegate.h"

#include <algorithm>
#include <array>

#include "base/json_text.h"
#include "game/sdk/platform_codes.h"
#include "platform/phone/android_bridge.h"
#include "services/language.h"

namespace morvask {
namespace {

using namespace SDK1PlatformContrast;

// For these channels handleInit turns the link's question off, and the back key goes straight to
// the SDK.
constexpr std::array kChannelsWithOwnQuitQuestion{PLT_LE_WAN,  PLT_360,    PLT_AN_ZHI, PLT_DOWN_JOY,
                                                  PLT_SOU_GOU, PLT_LENOVO, PLT_XIAO_MI};
constexpr std::string_view kDiamondText = "uc29";

}  // namespace

SDK_Android_1_Delegate::SDK_Android_1_Delegate()
    : ChannelStoreDelegate{"SDK_Android_1_Delegate", android_class::kStore} {
    // The flag only serves handleLogin: a login with another account matters during play, not on
    // the login scene.
    listen(CommonBroadcast::get(), MAINSCENE_ENTER, [this] { isInPlay_ = true; });
    listen(CommonBroadcast::get(), BACK_2_LOGIN_SCENCE, [this] { isInPlay_ = false; });
}

void SDK_Android_1_Delegate::pay(const StoreOrder& order, const RoleData&) {
    if (getChannelId() != PLT_SOU_GOU) return link().call("pay", {fenOrderRecord(order)});

    // "remain" is the number of diamonds one yuan buys. At a unit price of 6, a count of 2 and 120
    // gems, yuan is 12 and the rate 10, while "unitPrice" goes out as 600 fen. An order that costs
    // nothing gets a rate of 0 instead of a division by zero.
    const double yuan = order.unitPrice * order.count;
    const Json record = Json::Object{{"itemCode", order.itemCode},
                                     {"unitPrice", toFen(order.unitPrice)},
                                     {"unitName", Language::get(kDiamondText)},
                                     {"remain", yuan > 0 ? order.gems / yuan : 0},
                                     {"count", order.count},
                                     {"callBackInfo", order.callBackInfo},
                                     {"callBackUrl", order.callBackUrl}};
    link().call("payExtend", {record});
}

std::optional<int> SDK_Android_1_Delegate::getPlatformCode() const {
    return codeOf(getChannelId());
}

void SDK_Android_1_Delegate::execResultHandler(SdkEvent event, const Json& data) {
    switch (event) {
        case SdkEvent::SDK_EVT_TYPE_INIT_COMPLETE: return handleInit(data);
        case SdkEvent::SDK_EVT_TYPE_LOGIN_SUCCESS: return handleLogin(data);
        default: return ChannelStoreDelegate::execResultHandler(event, data);
    }
}

AbstractSDKDelegate::Login SDK_Android_1_Delegate::readLogin(const Json& data) const {
    return {textOf(data, "userId"), textOf(data, "userName"), textOf(data, "token")};
}

void SDK_Android_1_Delegate::handleInit(const Json& data) {
    // The flag and the channel id must be set before the event goes out, because its listeners may
    // ask for the server list, which needs both.
    isInited_ = true;
    setChannelId(textOf(data, "channelId"));
    link().setAsksBeforeQuitting(std::ranges::count(kChannelsWithOwnQuitQuestion, getChannelId()) == 0);
    dispatchEvent(EVT_TYPE_INIT_COMPLETE);
    if (getChannelId() == PLT_BAI_DU) traking_data("showInfo", Json::Object{});
}

void SDK_Android_1_Delegate::handleLogin(const Json& data) {
    appId_ = textOf(data, "appId");
    Login login = readLogin(data);
    // An empty held value never counts as replaced, so the first login passes: "" to "B" is false,
    // "A" to "B" true.
    const auto replaces = [](const std::string& held, const std::string& next) {
        return !held.empty() && held != next;
    };
    // This must be worked out before acceptLogin, which overwrites the held login. A change of
    // either the id or the name is enough.
    const bool endsPlay = isInPlay_ && (replaces(getUid(), login.uid) || replaces(getUserName(), login.userName));
    acceptLogin(std::move(login));
    if (endsPlay) dispatchEvent(EVT_TYPE_ACCOUNT_REPLACED);
}

void SDK_Android_1_Delegate::reportRole(std::string_view occasion, const RoleData& role) {
    // This channel is told the occasion and reads the level under another key; the others get the
    // same record on both occasions.
    if (getChannelId() == PLT_LE_WAN) {
        traking_data(occasion, roleRecord(role, "roleLevel"));
    } else {
        traking_roleData(role);
    }
}

void SDK_Android_1_Delegate::traking_data(std::string_view propertyName, const Json& dataTable) {
    link().call("setData", {propertyName, dataTable});
}

bool storeDemandsWordFilter() {
    const auto* aggregator = SDK_Delegate<SDK_Android_1_Delegate>();
    return aggregator && aggregator->getChannelId() == PLT_BAI_DU;
}

}  // namespace morvask
