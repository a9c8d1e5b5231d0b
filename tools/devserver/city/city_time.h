#pragma once

#include "devserver/player/player.h"

namespace morvask::devserver {

/// Lets the city's time run up to `now`: resources grow, orders finish and buffs end, each in its turn. Nothing is
/// pushed, since the client does the same on its own clock.
void advanceCity(const Player& player, Seconds now);

/// What each kind of order gives when it ends. The caller takes the order off its queue.
void finish(const Player& player, const protocol::BuildOrder& order);
void finish(const Player& player, const protocol::ResearchOrder& order);
void finish(const Player& player, const protocol::ProductionOrder& order);

/// Takes the order with a queue id off its queue; refuses when there is none.
template <class Key, class Order>
Order takeOrder(std::map<Key, Order>& queue, std::int64_t queueId) {
    const auto found = std::ranges::find(queue, queueId, [](const auto& entry) { return entry.second.id; });
    require(found != queue.end(), ReturnCode::NOT_IN_QUEUE);
    return queue.extract(found).mapped();
}

/// Gives back half of what a cancelled order cost, and pushes the holdings.
void refund(const Player& player, ResourceCosts paid);

}  // namespace morvask::devserver
