/*
 * Declares the delegates for builds tied to one store, where facts such as the uc and vivo
 * platform codes are fixed when the build is made. Role reports are opt-in: a delegate that
 * overrides neither traking method, like the 360 one, tells its store nothing. The 360 delegate
 * adds requests about age and real name, whose answers come later as events.
 */
#pragma once

#include "game/sdk/channel_store_delegate.h"
#include "game/sdk/platform_codes.h"

/// The builds made each for one store.
namespace morvask {

// Made for iOS as well as Android, unlike the others here.
class SDK_360_Delegate final : public ChannelStoreDelegate {
public:
    /// Follows each login.
    static constexpr Event<> EVT_TYPE_GET_USER_INFO_SUCCESS{"evt_type_get_user_info_success"};
    static constexpr Event<> EVT_TYPE_GET_USER_INFO_FAILURE{"evt_type_get_user_info_failure"};
    // The getters already give the new age when this is dispatched.
    static constexpr Event<> EVT_TYPE_GET_ANTI_INFO_SUCCESS{"evt_type_get_anti_info_success"};
    static constexpr Event<> EVT_TYPE_GET_ANTI_INFO_FAILURE{"evt_type_get_anti_info_failure"};
    static constexpr Event<> EVT_TYPE_REAL_NAME_REGISTER_SUCCESS{"evt_type_real_name_register_success"};
    static constexpr Event<> EVT_TYPE_REAL_NAME_REGISTER_FAILURE{"evt_type_real_name_register_failure"};
    static constexpr Event<> EVT_TYPE_REAL_NAME_REGISTER_CANCEL{"evt_type_real_name_register_cancel"};

    SDK_360_Delegate();

    void pay(const StoreOrder& order, const RoleData& buyer) override;

    /// Asks what the SDK knows of the player's age.
    void doAntiAddictionQuery() { link().call("antiAddictionQuery"); }
    // Ends in one of the three real-name events. None of them touches the stored age, so a fresh
    // value needs another doAntiAddictionQuery.
    void doRealNameRegister() { link().call("realNameRegister"); }
    // True once an answer has come for this login, even one that held no age.
    bool isGetAnitAddictionDataSuccess() const { return ageState_.has_value(); }
    // No data can mean that no answer has come yet or that the answer was empty;
    // isGetAnitAddictionDataSuccess tells the two apart.
    AgeState getAgeState() const { return ageState_.value_or(AgeState::USER_AGE_STATE_NO_DATA); }

private:
    void execResultHandler(SdkEvent event, const Json& data) override;
    Login readLogin(const Json& data) const override;

    // Empty from each login until the SDK answers.
    std::optional<AgeState> ageState_;
};

class SDK_Android_uc_Delegate final : public ChannelStoreDelegate {
public:
    SDK_Android_uc_Delegate();

    void pay(const StoreOrder& order, const RoleData& buyer) override;
    // Entry and level change send the same record through the same call, so the store isn't told
    // which of them happened.
    void trakingEnterGame(const RoleData& role) override { traking_roleData(role); }
    void trakingUpdateUserInfo(const RoleData& role) override { traking_roleData(role); }
    std::optional<int> getPlatformCode() const override { return PlatformCodes::PLT_UC; }

private:
    Login readLogin(const Json& data) const override;
};

class SDK_Android_huaWei_Delegate final : public ChannelStoreDelegate {
public:
    SDK_Android_huaWei_Delegate();

    void pay(const StoreOrder& order, const RoleData& buyer) override;
    // Only the entry is reported; a change of level falls to the base's empty method.
    void trakingEnterGame(const RoleData& role) override { traking_roleData(role); }

private:
    void execResultHandler(SdkEvent event, const Json& data) override;
    Login readLogin(const Json& data) const override;
};

class SDK_Android_vivo_Delegate final : public ChannelStoreDelegate {
public:
    SDK_Android_vivo_Delegate();

    // Needs the buyer's level as well as the id and name, so the role must be current when the
    // order is placed.
    void pay(const StoreOrder& order, const RoleData& buyer) override;
    void trakingEnterGame(const RoleData& role) override { traking_roleData(role); }
    void trakingUpdateUserInfo(const RoleData& role) override { traking_roleData(role); }
    std::optional<int> getPlatformCode() const override { return PlatformCodes::PLT_VIVO; }

private:
    Login readLogin(const Json& data) const override;
};

}  // namespace morvask
