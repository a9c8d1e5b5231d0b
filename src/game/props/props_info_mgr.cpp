/*
 * Holds the inventory and derives the bag and the blueprint list from it. Setting, adding and
 * reducing all end in change, which limits the count, stores it and raises the events; init
 * replaces everything and raises only the reset.
 */
#include "game/props/props_info_mgr.h"

#include <algorithm>

namespace morvask {

void PropsInfoMgr::init(const protocol::PropsInfo& info) {
    info_ = info;
    dispatchEvent(EVT_TYPE_RESET);
}

void PropsInfoMgr::setPlayerPropByID(PropSid sid, int count) {
    change(sid, count, false);
}

void PropsInfoMgr::addPlayerPropByID(PropSid sid, int amount) {
    // The amount is limited before the sum, so a huge award cannot overflow the addition; change
    // then limits the total.
    change(sid, getPlayerPropByID(sid) + std::min(amount, PropInfo::kMostHeld), true);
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
    // The map runs by ascending sid, so reversing puts the highest first.
    std::ranges::reverse(blueprints);
    return blueprints;
}

void PropsInfoMgr::change(PropSid sid, int count, bool isAddition) {
    // Read before the entry is overwritten, since propGained depends on the old count. Adding 1 to
    // 0 raises produceProp, propGained and then prop; adding 5 to 0 skips produceProp. A count of
    // 0 stays as an entry.
    const int before = getPlayerPropByID(sid);
    const PropInfo entry = info_.infos[sid] = {sid, std::clamp(count, 0, PropInfo::kMostHeld)};
    if (isAddition && entry.num == 1) dispatchEvent(noticeMessage::produceProp, entry);
    if (before == 0 && entry.num > 0) dispatchEvent(noticeMessage::propGained, entry);
    dispatchEvent(noticeMessage::prop);
    dispatchEvent(noticeMessage::prop.of(sid));
}

}  // namespace morvask
