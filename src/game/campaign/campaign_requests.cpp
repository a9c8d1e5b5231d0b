#include "game/campaign/campaign_requests.h"

#include "game/award/award_data_decoder.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/city/resource_manager.h"
#include "net/s2c_data_update.h"
#include "rules/campaign/campaign_tables.h"

#include <stdexcept>

namespace morvask {

void GetChapterAwardCommand::apply(const Reply& award) const {
    // A claim of a star box that chapters lack is refused before any of its award is given.
    if (request.index < 0 || request.index >= kStarBoxes) throw std::out_of_range{"no such star box"};
    AwardDataDecoder::addAWard(award);
    BattlesInfoMgr::get().setStarAwardIsGet(request.chapterSid, request.index);
}

void registerCampaignPushes(S2CDataUpdate& pushes) {
    pushes.on(+[](const protocol::ChapterBuffPush& push) {
        ResourceManager::beforeServerChange();
        BattlesInfoMgr::get().initChapterBuffsInfo(push);
    });
}

}  // namespace morvask
