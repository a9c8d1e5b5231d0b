/*
 * Keeps the player's position in the beginners' guide: a new player gets the one set in the
 * transaction's options for new players, and requests from the client move it afterwards.
 */
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/guide/guide_messages.h"

namespace morvask::devserver {
namespace {

void placeInGuide(Context context) {
    Player{context}.profile().guideIndex = context.transaction().newPlayers.guideIndex;
}

void saveStep(Context context, const protocol::SetGuideStepIndex& request) {
    Player{context}.profile().guideIndex = request.position;
}

}  // namespace

void registerGuide(Router& router) {
    router.onCreatePlayer.push_back(placeInGuide);
    router.on(saveStep);
}

}  // namespace morvask::devserver
