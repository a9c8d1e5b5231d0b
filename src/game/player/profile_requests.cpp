/*
 * Carries out the replies to the profile commands by changing the models through their owners.
 * Amounts that a reply states are new totals and overwrite what is held; where the reply is not
 * read, the change comes from the request or from a GameCfg constant. The order inside an apply
 * matters wherever one step reads what another overwrites.
 */
#include "game/player/profile_requests.h"

#include "game/award/award_data_decoder.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "game/player/player_texts.h"
#include "game/player/user_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "services/language.h"

namespace morvask {

void DominanceLevelUpCommand::apply(const Reply& reply) const {
    PlayerInstance& player = PlayerInstance::get();
    SetStates::get().dominanceLuckyState.setDominanceLucky(reply.lucky);
    player.setDiamond(reply.gems);
    // Luck, diamonds and books are stored whether or not the level rose, as a failed try changes
    // them too.
    player.setDominanceBook(reply.books);
    player.setDominanceLevel(reply.level);
    Feedback::get().toast(
        reply.hasRisen ? Language::get(texts::player::kCommandRaisedAddsAircraft, player.getDominanceExtraPlane())
                       : Language::get(texts::player::kNoPromotionTimeBut));
}

void SkillLevelUpCommand::apply(const Reply& reply) const {
    PlayerInstance& player = PlayerInstance::get();
    // Read before the level rises: the need is asked by skill id alone and would afterwards be
    // that of the following level.
    const int chips = player.getSkillLevelupSkillPointNeedByID(request.sid);
    player.playerSkillLevelUp(request.sid);
    player.reduceSkillPoint(chips);
    player.setDiamond(reply.gems);
}

void SkillResetCommand::apply(const Reply& reply) const {
    PlayerInstance& player = PlayerInstance::get();
    player.playerSkillReset();
    player.setDiamond(reply.gems);
    // playerSkillReset has sent this event once already, before the diamonds were stored;
    // listeners that show both are told again here.
    player.dispatchEvent(PlayerInstance::noticeMessage::skillReset);
}

void BuyEnergyCommand::apply(const Reply& reply) const {
    PlayerInstance& player = PlayerInstance::get();
    // The reply gives the total, so the difference is passed on: 20 held and 70 replied add 50.
    player.addPlayerEnergy(reply.energy - player.getPlayerEnergy());
    player.setDiamond(reply.gems);
    DailyStates::get().addPointCount(1);
}

void ChangeHeadCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    PlayerInstance::get().setPlayerHeadId(request.headId);
}

void ReputationAddCommand::apply(const Reply&) const {
    // The amount is the client's own constant, so it has to agree with what the server grants.
    PlayerInstance::get().addReputationExp(GameCfg::FREE_ADD_REPUTATION);
    SetStates::get().reputationState.markToday();
}

void BuyReputationCommand::apply(const Reply&) const {
    PlayerInstance::get().reduceDiamond(GameCfg::COST_ADD_REPUTATION_DIAMOND);
    PlayerInstance::get().addReputationExp(GameCfg::ADD_REPUTATION);
}

void ChangeCityShowTypeCommand::apply(const Reply&) const {
    PlayerInstance::get().setPlayerShowType(request.showType);
}

void ChangePlayerNameCommand::apply(const Reply&) const {
    UserInfoMgr::get().setPlayerName(request.playerName);
    UserInfoMgr::get().setPhotoId(request.photoId);
}

void ExchangeCommand::apply(const Reply& award) const {
    AwardDataDecoder::addAWard(award);
}

}  // namespace morvask
