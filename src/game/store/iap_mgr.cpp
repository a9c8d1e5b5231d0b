/*
 * Handles what the ways to pay have in common: the marks of a purchase, the addresses given to a
 * store, and the choice of manager for the build. A confirmation arrives as an event of
 * `PlayerInstance`; `verifyPayComplete` lets the virtual `onConfirmed` set marks, shows the award
 * and then announces success. The port and path must be set again after a `reset` before an
 * address is built.
 */
#include "game/store/iap_mgr.h"

#include "game/activities/activity_manager.h"
#include "game/connection/net_manager.h"
#include "game/feedback.h"
#include "game/login/server_list_mgr.h"
#include "game/player/player_instance.h"
#include "game/store/goods_manager.h"
#include "game/store/iap_mgr_android.h"
#include "game/store/iap_mgr_ios.h"
#include "game/store/iap_mgr_tavrix.h"
#include "game/store/new_package_manager.h"
#include "net/s2c_data_update.h"
#include "platform/deployment.h"

namespace morvask {

IAPMgr::IAPMgr() {
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::purchaseConfirmed, &IAPMgr::verifyPayComplete);
}

void IAPMgr::reset() {
    productData_.reset();
    iapPort_ = 0;
    verifyUrl_.clear();
}

void IAPMgr::markBought(const std::string& productId) {
    GoodsManager::get().setThreeMarkValue(productId);
    NewPackageManager::get().setIsBuy(productId);
    ActivityManager::get().firstRechargeInfo.setValue();
}

void IAPMgr::onConfirmed() {
    // Taking the product out empties the holder, so a second confirmation without a new payment
    // marks nothing.
    if (const auto bought = std::exchange(productData_, std::nullopt)) markBought(bought->productId);
}

std::string IAPMgr::buyerAddress() const {
    return fmt::format("{}|{}", receiverHost(), UserInfo::get().id);
}

std::string IAPMgr::callbackUrl() const {
    // The path is appended as it is, so the slash after the port has to come from `verifyUrl_`.
    return fmt::format("http://{}{}", receiverHost(), verifyUrl_);
}

void IAPMgr::verifyPayComplete(const protocol::AwardData& award) {
    // Marks come before the event, so its listeners already see the pack as bought. The event is
    // raised even when the award is empty.
    onConfirmed();
    if (!award.isEmpty()) Feedback::get().showAward(award);
    dispatchEvent(EVT_TYPE_PAY_SUCCESS);
}

std::string IAPMgr::receiverHost() const {
    const ServerData& server = ServerListMgr::get().getServerData(NetManager::get().getConnectData().serverId);
    return fmt::format("{}:{}", server.ip, iapPort_);
}

void makeIAPMgr(SingletonStack& models) {
    using enum SDKType;
    // An empty value equals no store: iOS then falls back to `IAPMgr_ios`, while elsewhere no
    // manager is made.
    const std::optional<SDKType> store = CUR_SDK();
    if (curPlatform() == TargetPlatform::Ios) {
        if (store == PLATFORM_TAVRIX) {
            models.make<IAPMgr_ios_tavrix>();
        } else {
            models.make<IAPMgr_ios>();
        }
        return;
    }
    if (store == PLATFORM_TAVRIX) models.make<IAPMgr_android_tavrix>();
    if (store == PLATFORM_KESTRAND_1) models.make<IAPMgr_android_1>();
    if (store == PLATFORM_UC) models.make<IAPMgr_android_uc>();
    if (store == PLATFORM_HUA_WEI) models.make<IAPMgr_android_huaWei>();
    if (store == PLATFORM_VIVO) models.make<IAPMgr_android_vivo>();
}

void registerStorePushes(S2CDataUpdate& pushes) {
    pushes.on(+[](const protocol::ThirdPayPush& push) {
        // Looked up at each push, as the build may have no manager or one that is not a
        // `TavrixIAPMgr`; the push is then ignored. A cost of 499 cents is passed on as 4.99.
        if (auto* manager = dynamic_cast<TavrixIAPMgr*>(IAPMgr::find()))
            manager->handleThiredPayComplete(push.costCents / 100.0, push.gems);
    });
}

}  // namespace morvask
