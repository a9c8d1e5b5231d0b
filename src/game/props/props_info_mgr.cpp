#include "game/props/props_info_mgr.h"

#include <algorithm>

namespace morvask {

void PropsInfoMgr::init(const protocol::PropsInfo& info) {
    info_ = info;
    dispatchEvent(EVT_TYPE_RESET);
}

void PropsInfoMgr::setPlayerPropByID(PropSid sid, int count) {
    store(sid, count);
    announce(sid);
}

void PropsInfoMgr::addPlayerPropByID(PropSid sid, int amount) {
    const PropInfo entry = store(sid, getPlayerPropByID(sid) + std::min(amount, PropInfo::kMostHeld));
    if (entry.num == 1) dispatchEvent(noticeMessage::produceProp, entry);
    announce(sid);
}

PropLists PropsInfoMgr::getPropSid() const {
    PropLists bag;
    for (const auto& [sid, entry] : info_.infos) {
        const PropRow* row = Prop_temp.find(sid);
        if (!row || entry.num == 0 || sid >= propSid::kFirstBlueprint) continue;
        auto& list = row->propType == PropType::Boost   ? bag.boosts
                     : row->propType == PropType::Chest ? bag.chests
                                                        : bag.others;
        list.push_back(sid);
    }
    return bag;
}

std::vector<PropInfo> PropsInfoMgr::getAllBluePrint() const {
    std::vector<PropInfo> blueprints;
    for (const auto& [sid, entry] : info_.infos) {
        if (sid >= propSid::kFirstBlueprint && sid <= propSid::kLastBlueprint && entry.num > 0)
            blueprints.push_back(entry);
    }
    std::ranges::reverse(blueprints);
    return blueprints;
}

PropInfo PropsInfoMgr::store(PropSid sid, int count) {
    return info_.infos[sid] = {sid, std::clamp(count, 0, PropInfo::kMostHeld)};
}

void PropsInfoMgr::announce(PropSid sid) {
    dispatchEvent(noticeMessage::prop);
    dispatchEvent(noticeMessage::prop.of(sid));
}

}  // namespace morvask
