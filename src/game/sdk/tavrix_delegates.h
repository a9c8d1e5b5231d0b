#pragma once

#include "game/sdk/abstract_sdk_delegate.h"
#include "game/sdk/android_sdk_link.h"

namespace morvask {

/// A purchase as the publisher's tracking takes it.
struct TrackedPayment {
    std::string orderId;
    /// The product id; "any" for a purchase on the publisher's own page.
    std::string iapId;
    double currencyAmount = 0;
    std::string currencyType;
    /// The diamonds bought.
    int virtualCurrencyAmount = 0;
    std::string paymentType;
};

/// What the overseas publisher's SDK offers on both phones.
class TavrixDelegate : public AbstractSDKDelegate {
public:
    /// Opens the SDK's account page.
    virtual void doOpenUserCenter() = 0;
    /// Shares the build's store link, with the publisher's picture.
    virtual void doShare_facebook(const std::string& title, const std::string& desc) = 0;

    void trakingEnterGame(const RoleData& role) override;
    void trakingUpdateUserInfo(const RoleData& role) override { traking_roleLevel(role.roleLv); }
    void traking_startPay(const TrackedPayment& payment) { track("traking_startPay", payment); }
    void traking_paySuccess(const TrackedPayment& payment) { track("traking_paySuccess", payment); }

protected:
    using AbstractSDKDelegate::AbstractSDKDelegate;

    static Json shareRecord(const std::string& title, const std::string& desc);

private:
    virtual void traking_gameServerName(const std::string& name) = 0;
    virtual void traking_roleLevel(int level) = 0;
    virtual void callWithRecord(std::string_view method, const Json& record) = 0;

    void track(std::string_view method, const TrackedPayment& payment);
};

class SDK_Android_tavrix_Delegate final : public TavrixDelegate {
public:
    SDK_Android_tavrix_Delegate();

    void doLogin() override { link_.call("login"); }
    void doSwitchAccount() override { link_.call("switchAccount"); }
    void doOpenUserCenter() override { link_.call("openUserCenter"); }
    void doOpenUrl(const std::string& link) override { link_.call("scriptOpenUrl", {link}); }
    void doShare_facebook(const std::string& title, const std::string& desc) override;
    void invite_facebook(const std::string& appLinkUrl, const std::string& previewImageUrl);
    void invite_facebook2(const std::string& contentText);

    /// Pays on the publisher's own page. `extraData` is what its payment server hands back to the game server.
    void doPay(std::int64_t roleId, const std::string& extraData);
    /// Pays for a product with Google Play.
    void doPayGG(const std::string& productName, const std::string& extraData);

private:
    void traking_gameServerName(const std::string& name) override { link_.call("traking_gameServerName", {name}); }
    void traking_roleLevel(int level) override { link_.call("traking_roleLevel", {level}); }
    void callWithRecord(std::string_view method, const Json& record) override { link_.call(method, {record}); }

    void execResultHandler(SdkEvent event, const Json& data);
    void handleLogin(const Json& data);
    void handlePayFailure();

    AndroidSdkLink link_;
};

struct IosOrder {
    std::string productId;
    std::int64_t uid = 0;
    int roleId = 1;
    std::string goodsId;
    std::string goodsName;
    int goodsCount = 1;
    double price = 0;
    std::string currency;
    /// What the publisher's payment server hands back to the game server.
    std::string description;
};

/// While one of the SDK's own pages is open, a mask keeps the game from being touched. This SDK reports neither a
/// failed login nor how a payment ended.
class SDK_IOS_tavrix_Delegate final : public TavrixDelegate {
public:
    SDK_IOS_tavrix_Delegate();

    void doLogin() override { openPage("login"); }
    void doSwitchAccount() override { openPage("switchAccount"); }
    void doOpenUserCenter() override { openPage("bindAccount"); }
    void doShare_facebook(const std::string& title, const std::string& desc) override;

    void doAppstorePay(const IosOrder& order) { pay("appstorePay", order); }
    void doWebPay(const IosOrder& order) { pay("webPay", order); }

private:
    void traking_gameServerName(const std::string& name) override;
    void traking_roleLevel(int level) override;
    void callWithRecord(std::string_view method, const Json& record) override;

    void openPage(std::string_view method);
    void pay(std::string_view method, const IosOrder& order);
    void execResultHandler(IosSdkEvent event, const std::string& text);
    void handleLogin(const Json& fields, std::string_view uidKey, bool isTourist);
};

}  // namespace morvask
