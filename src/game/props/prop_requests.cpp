/*
 * Applies the replies for using and buying items: diamonds are set to the server's figure, while
 * the item's count is moved by one on the client.
 */
#include "game/props/prop_requests.h"

#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"

namespace morvask {

void UsePropCommand::apply(const Reply&) const {
    if (const auto look = Prop_temp.at(request.sid).cityLook()) PlayerInstance::get().setPlayerShowType(*look);
    PropsInfoMgr::get().reducePlayerPropByID(request.sid, 1);
}

void UseAndBuyPropCommand::apply(const Reply& reply) const {
    // The item is bought and used in one step, so the held count stays as it was.
    PlayerInstance::get().setDiamond(reply.gems);
}

void BuyPropCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    PropsInfoMgr::get().addPlayerPropByID(request.sid, 1);
}

}  // namespace morvask
