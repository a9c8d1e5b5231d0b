#pragma once

#include "game/store/goods_manager.h"
#include "net/request.h"
#include "services/data_storage.h"

namespace morvask {

/// Fills both goods managers and tells the purchase manager where payments are reported.
void acceptGoodsList(const protocol::GoodsList& list, bool hasPrices);

/// Each store's list comes on that store's channel.
template <ChannelIds channel>
struct GetGoodsListInfoCommand : AbstractC2SCommand1<protocol::GetGoodsListInfo<channel>> {
    void apply(const protocol::GoodsList& list) const { acceptGoodsList(list, channel != ChannelIds::PAY_PORT); }
};

/// Refreshes the starter packs alone, as the plain App Store build lists them: without prices.
struct GetNewRechargeCommand : AbstractC2SCommand<protocol::GetNewRecharge> {
    void apply(const Reply& reply) const;
};

using GetIapInfoCommand_vivo = AbstractC2SCommand1<protocol::GetIapInfo_vivo>;

/// Hands in a stored App Store receipt, and deletes it once the server has credited or finally refused it.
struct PayGoodsCommand : AbstractC2SCommand<protocol::PayGoods> {
    static constexpr bool isBackground = true;

    explicit PayGoodsCommand(IapReceipt stored) : C2SCommand{{stored.verifyInfo}}, receipt{std::move(stored)} {}
    void apply(const Reply& reply) const;
    void refused(ReturnCode state) const;
    void undecodable() const;

    IapReceipt receipt;
};

struct UseDoubleRechargePropCommand : AbstractC2SCommand<protocol::UseDoubleRechargeProp> {
    explicit UseDoubleRechargePropCommand(const GoodsInfo& pack);
    void apply(const Reply&) const;

    std::uint32_t threeMarkValue;
};

}  // namespace morvask
