#pragma once

#include "base/event.h"
#include "base/id.h"
#include "game/feedback.h"
#include "game/store/timed_mask.h"
#include "protocol/return_code.h"

namespace morvask {

/// The one way into the store, behind VipManager's three entries: it checks that the build takes payments and fetches
/// the goods, once for a player, before a view opens.
class StoreEntry : public Manager<StoreEntry> {
public:
    /// After a login. Goods, bought marks and the payment address last while player and server stay the same.
    void init(int serverId);
    void enter(Feedback::StoreView view);

private:
    void complete(ReturnCode state, Feedback::StoreView view);

    /// The server's id and the player's.
    std::pair<int, PlayerId> customer_;
    bool isGetAllList_ = false;
    TimedMask mask_;
};

}  // namespace morvask
