/*
 * Pays out the reply to a Facebook share, then records today as used.
 */
#include "game/share/share_requests.h"

#include "game/award/award_data_decoder.h"
#include "game/states/set_states.h"

namespace morvask {

void FaceBookShareCommand::apply(const Reply& award) const {
    AwardDataDecoder::addAWard(award);
    SetStates::get().faceBookShareAward.markToday();
}

}  // namespace morvask
