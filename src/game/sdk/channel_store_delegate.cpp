/*
 * Handles the messages that the stores have in common and builds the records that several of them
 * share. A login goes through the subclass's readLogin, since each SDK names its fields
 * differently, and then to acceptLogin. Failure and logout become events directly.
 */
#include "game/sdk/channel_store_delegate.h"

#include <cmath>

namespace morvask {

// The handler is virtual, so messages reach the subclass's override. They wait for the next frame,
// by which time the subclass is fully built.
ChannelStoreDelegate::ChannelStoreDelegate(std::string_view name, std::string_view interfaceClass)
    : AbstractSDKDelegate{name}, link_{interfaceClass, name, {this, &ChannelStoreDelegate::execResultHandler}} {}

void ChannelStoreDelegate::execResultHandler(SdkEvent event, const Json& data) {
    switch (event) {
        case SdkEvent::SDK_EVT_TYPE_LOGIN_SUCCESS: return acceptLogin(readLogin(data));
        case SdkEvent::SDK_EVT_TYPE_LOGIN_FAIL: return dispatchEvent(EVT_TYPE_LOGIN_FAILURE);
        case SdkEvent::SDK_EVT_TYPE_LOGINOUT: return dispatchEvent(EVT_TYPE_LOGINOUT);
        default: return;
    }
}

void ChannelStoreDelegate::traking_roleData(const RoleData& role) const {
    link_.call("setRoleData", {roleRecord(role, "roleLv")});
}

Json ChannelStoreDelegate::roleRecord(const RoleData& role, const char* levelKey) {
    return Json::Object{{"roleId", role.roleId},
                        {"roleName", role.roleName},
                        {levelKey, role.roleLv},
                        {"zoneId", role.zoneId},
                        {"zoneName", role.zoneName}};
}

Json ChannelStoreDelegate::fenOrderRecord(const StoreOrder& order) {
    return Json::Object{{"itemName", order.itemName},
                        {"unitPrice", toFen(order.unitPrice)},
                        {"count", order.count},
                        {"callBackInfo", order.callBackInfo},
                        {"callBackUrl", order.callBackUrl}};
}

// Rounds because a double seldom holds a price exactly: 19.99 * 100 comes out just below 1999, and
// truncation would charge 1998.
std::int64_t ChannelStoreDelegate::toFen(double yuan) {
    return std::llround(yuan * 100);
}

}  // namespace morvask
