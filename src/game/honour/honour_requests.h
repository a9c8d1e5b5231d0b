#pragma once

#include "net/request.h"
#include "protocol/honour/honour_messages.h"

namespace morvask::honour {

/// Shows what the day's medal award would be; grants nothing.
using ChecklGetMedalCommand = AbstractC2SCommand<protocol::PreviewMedal>;

/// Grants the award and marks the day.
struct GetMedalCommand : AbstractC2SCommand<protocol::GetMedal> {
    void apply(const Reply& award) const;
};

struct UpgradeSeniorDLevelCommand : AbstractC2SCommand<protocol::UpgradeSeniorDLevel> {
    void apply(const Reply& reply) const;
};

using GetGoodsInfoCommand = AbstractC2SCommand<protocol::GetHonorGoods>;

struct ExchangeGoodsCommand : AbstractC2SCommand<protocol::ExchangeHonorGoods> {
    explicit ExchangeGoodsCommand(const protocol::HonorGoods& bought) : C2SCommand{{bought.id}}, goods{bought} {}
    void apply(const Reply& funds) const;

    protocol::HonorGoods goods;
};

}  // namespace morvask::honour
