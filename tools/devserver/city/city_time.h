#pragma once

#include <vector>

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

/// Tells the client how the holdings stood when a request's handler found them, when it changed them or what they
/// grow by. The reply tells of the change as of the server's clock; the client's clock is behind that by as long as its
/// login was answered late, or past it when the reply was held up on its way, and a growth step that falls between
/// the two would be counted before the change on one side and after it on the other, or twice, or never. The push
/// travels ahead of what the handler pushed and of the reply, and carries the amounts with the time up to which they
/// have grown: the client takes them as they are, applies the change to them and grows on from there, as the server
/// does. Where no reply tells of the change (a store's notice of a payment), the handler's pushes alone carry it.
class GrowthWatch {
public:
    /// Before the handler, with the player's timed state brought up to now.
    explicit GrowthWatch(const Player& player);

    /// After the handler. A handler that pushes the holdings itself has told the client all of it.
    void pushIfChanged() const;

private:
    /// The amounts, their time, and each resource's storage and output.
    std::vector<double> basis() const;

    Player player_;
    protocol::ResourceState found_;
    std::vector<double> basis_;
    std::size_t pushes_;
};

/// Gives back half of what a cancelled order cost, and pushes the holdings.
void refund(const Player& player, ResourceCosts paid);

}  // namespace morvask::devserver
