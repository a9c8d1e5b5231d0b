#pragma once

#include "game/sdk/channel_store_delegate.h"

namespace morvask {

/// The one package that ships to many stores. Its SDK says which store it runs in once it has initialised, and a few
/// of them want payments, role reports or the back key done their own way.
class SDK_Android_1_Delegate final : public ChannelStoreDelegate {
public:
    SDK_Android_1_Delegate();

    void pay(const StoreOrder& order, const RoleData& buyer) override;
    void charge(const StoreOrder& order) { link().call("charge", {fenOrderRecord(order)}); }
    void trakingEnterGame(const RoleData& role) override { reportRole("enterServer", role); }
    void trakingUpdateUserInfo(const RoleData& role) override { reportRole("gameinfo", role); }

    bool getIsInited() const override { return isInited_; }
    std::optional<int> getPlatformCode() const override;
    const std::string& getAppId() const { return appId_; }

private:
    void execResultHandler(SdkEvent event, const Json& data) override;
    Login readLogin(const Json& data) const override;
    void handleInit(const Json& data);
    void handleLogin(const Json& data);
    void reportRole(std::string_view occasion, const RoleData& role);
    void traking_data(std::string_view propertyName, const Json& dataTable);

    bool isInited_ = false;
    /// From the home page's entry to the next return to login.
    bool isInPlay_ = false;
    std::string appId_;
};

/// Whether this build must mask sensitive words, which only the Baidu channel demands.
bool storeDemandsWordFilter();

}  // namespace morvask
