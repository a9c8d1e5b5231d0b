/*
 * Passes settings, honour, sharing and city-look actions straight to `perform`, with no check on
 * this side; a refusal shows its text and leaves `finish` uncalled. The settings calls take no
 * arguments and build their requests empty.
 */
#include "screens/common/actions/profile_command.h"

#include "game/honour/honour_requests.h"
#include "game/player/profile_requests.h"
#include "game/share/share_requests.h"
#include "game/states/settings_requests.h"
#include "screens/common/actions/perform.h"

namespace morvask::Command {

void SetPayCommand() {
    perform(SetPayTipCommand{});
}

void SetNoticeCommand() {
    // The qualifier is needed: inside this namespace the plain name finds the function itself,
    // which hides the request type of the same name.
    perform(morvask::SetNoticeCommand{});
}

void SetCommonCommand() {
    perform(morvask::SetCommonCommand{});
}

void upgradeSeniorDLevel(Callback<> finish) {
    perform(honour::UpgradeSeniorDLevelCommand{}, finish);
}

void getHonorGoodsInfo(Callback<const std::vector<protocol::HonorGoods>&> finish) {
    // Unwraps the reply so that callers see only the list. The reference points into the reply, so
    // a caller that keeps the goods takes a copy.
    perform(honour::GetGoodsInfoCommand{}, [finish](const auto& reply) { finish(reply.goods); });
}

void exchangeHonorGoods(const protocol::HonorGoods& goods, Callback<> finish) {
    perform(honour::ExchangeGoodsCommand{goods}, finish);
}

void checklGetMedal(AwardCallback finish) {
    perform(honour::ChecklGetMedalCommand{}, finish);
}

void getMedal(AwardCallback finish) {
    perform(honour::GetMedalCommand{}, finish);
}

void faceBookShare(AwardCallback finish) {
    perform(FaceBookShareCommand{}, finish);
}

void changeCityShowType(int showType, Callback<> finish) {
    perform(ChangeCityShowTypeCommand{showType}, finish);
}

}  // namespace morvask::Command
