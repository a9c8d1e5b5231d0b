/*
 * Rewards a share with a fixed number of diamonds and replies with the same award that it grants.
 */
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/share/share_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

AwardData claimShareAward(Context context, const FaceBookShare&) {
    const Player player{context};
    // Claimed before the grant, so a refusal here gives nothing.
    player.claimDayMark(StateKey::ShareDay);
    const AwardData award{.gems = FaceBookShare::kDiamonds};
    player.grant(award);
    return award;
}

}  // namespace

void registerShare(Router& router) {
    router.on(claimShareAward);
}

}  // namespace morvask::devserver
