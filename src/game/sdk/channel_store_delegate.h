#pragma once

#include "game/sdk/abstract_sdk_delegate.h"
#include "game/sdk/android_sdk_link.h"

namespace morvask {

struct StoreOrder {
    std::string itemName;
    /// In yuan; vivo alone takes fen.
    double unitPrice = 0;
    int count = 1;
    /// The diamonds bought.
    int gems = 0;
    /// What the store's payment server hands back to the game server, and where.
    std::string callBackInfo;
    std::string callBackUrl;
    /// The product id.
    std::string itemCode;
    /// For vivo, from the game server's order. The key is a secret.
    std::string orderId;
    std::string accessKey;
};

/// The family of the Chinese Android stores. None has guests, and none reports how a payment ended: the game server
/// does.
class ChannelStoreDelegate : public AbstractSDKDelegate {
public:
    void doLogin() override { link_.call("login"); }
    void doSwitchAccount() override { link_.call("switchAccount"); }

    /// UC and vivo also want to know who buys.
    virtual void pay(const StoreOrder& order, const RoleData& buyer) = 0;

protected:
    ChannelStoreDelegate(std::string_view name, std::string_view interfaceClass);

    /// Handles login, failed login and logout.
    virtual void execResultHandler(SdkEvent event, const Json& data);
    virtual Login readLogin(const Json& data) const = 0;

    void traking_roleData(const RoleData& role) const;
    static Json roleRecord(const RoleData& role, const char* levelKey);
    /// The order as the aggregator and 360 take it, in fen.
    static Json fenOrderRecord(const StoreOrder& order);
    static std::int64_t toFen(double yuan);

    AndroidSdkLink& link() { return link_; }

private:
    AndroidSdkLink link_;
};

}  // namespace morvask
