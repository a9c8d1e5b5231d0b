#include "game/campaign/campaign_requests.h"

#include "game/award/award_data_decoder.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/city/resource_manager.h"
#include "net/s2c_data_update.h"

namespace morvask {

void GetChapterAwardCommand::apply(const Reply& award) const {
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
