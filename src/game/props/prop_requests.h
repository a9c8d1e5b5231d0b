#pragma once

#include "net/request.h"
#include "protocol/props/prop_messages.h"

// Each reply brings the diamonds and the item's count up to date. What an item does comes by push.
namespace morvask {

/// A city look's item also puts that look on.
struct UsePropCommand : AbstractC2SCommand<protocol::UseProp> {
    explicit UsePropCommand(PropSid sid) : C2SCommand{{{sid}}} {}
    void apply(const Reply&) const;
};

struct UseAndBuyPropCommand : AbstractC2SCommand<protocol::UseAndBuyProp> {
    explicit UseAndBuyPropCommand(PropSid sid) : C2SCommand{{{sid}}} {}
    void apply(const Reply& reply) const;
};

struct BuyPropCommand : AbstractC2SCommand<protocol::BuyProp> {
    explicit BuyPropCommand(PropSid sid) : C2SCommand{{{sid}}} {}
    void apply(const Reply& reply) const;
};

}  // namespace morvask
