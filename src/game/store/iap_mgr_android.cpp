/*
 * Pays through the channel stores' SDK. `pay` remembers the product for the server's later
 * confirmation and builds the order, which the virtual `place` hands to the SDK, for vivo only
 * after the game server has supplied an order id and access key.
 */
#include "game/store/iap_mgr_android.h"

#include <cmath>

#include "game/connection/net_manager.h"
#include "game/store/store_texts.h"
#include "services/language.h"

namespace morvask {

void ChannelIAPMgr::pay(const Product& product) {
    // Held for `onConfirmed`, since the pushed award does not name the product.
    productData_ = product;
    place({.itemName = Language::get(texts::store::kDiamond, product.gems),
           .unitPrice = product.iapData.value().price,
           .gems = product.gems,
           .callBackInfo = fmt::format("{}|{}", buyerAddress(), product.productId),
           .callBackUrl = callbackUrl(),
           .itemCode = product.productId});
}

void ChannelIAPMgr::place(StoreOrder order) {
    SDK_Delegate<ChannelStoreDelegate>()->pay(order, NetManager::get().roleData());
}

void IAPMgr_android_vivo::place(StoreOrder order) {
    // A price of 19.99 becomes 1999; rounding matters because the floating-point product can fall
    // just below the whole number, which a bare cast would cut to 1998.
    const auto fen = static_cast<int>(std::lround(order.unitPrice * 100));
    order.unitPrice = fen;
    const auto onOrdered = [this, order](ReturnCode state, const GetIapInfoCommand_vivo::Reply& reply) mutable {
        if (state != ReturnCode::SUCCESS) return;
        order.orderId = reply.orderId;
        order.accessKey = reply.accessKey;
        // The qualified call skips this override, which would otherwise request another order
        // without end.
        ChannelIAPMgr::place(order);
    };
    exec(GetIapInfoCommand_vivo{{fen, order.itemCode, order.callBackUrl, order.callBackInfo}}, {this, onOrdered});
}

}  // namespace morvask
