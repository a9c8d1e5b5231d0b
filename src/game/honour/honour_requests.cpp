#include "game/honour/honour_requests.h"

#include "game/award/award_data_decoder.h"
#include "game/honour/honor_manager.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"

#include <algorithm>

namespace morvask::honour {
namespace {

void setFunds(const protocol::HonorFunds& funds) {
    PropsInfoMgr::get().setPlayerPropByID(propSid::kMedal, funds.medals);
    HonorManager::get().setRevenge(funds.revenge);
}

}  // namespace

void GetMedalCommand::apply(const Reply& award) const {
    AwardDataDecoder::addAWard(award);
    SetStates::get().getMedalAward.markToday();
}

void UpgradeSeniorDLevelCommand::apply(const Reply& reply) const {
    HonorManager::get().setSeniorDLevel(reply.level);
    setFunds(reply.funds);
}

void ExchangeGoodsCommand::apply(const Reply& funds) const {
    // The count is the shop list's, as the server sent it: an exchange only ever adds, so one below 0 adds nothing.
    PropsInfoMgr::get().addPlayerPropByID(goods.sid, std::max(goods.num, 0));
    setFunds(funds);
}

}  // namespace morvask::honour
