/*
 * Holds the accessories by id and answers questions about the free ones, those without an airType.
 * Most changes end in announce; decode and setAirType stay silent and leave that to their callers.
 * The batch preview and the batch removal both start from selected, so they cover the same
 * accessories as long as the box does not change between them.
 */
#include "game/accessory/accessory_box.h"

#include <algorithm>
#include <functional>

#include "base/log.h"
#include "game/player/player_instance.h"

namespace morvask {

void AccessoryBox::decode(const std::vector<protocol::AccessoryRecord>& records) {
    accessoryInfos_.clear();
    for (const protocol::AccessoryRecord& record : records) store(record);
}

void AccessoryBox::store(const protocol::AccessoryRecord& record) {
    if (!Accessory_temp.find(record.sid)) {
        logWarning("Accessory {} is of the unknown kind {}", record.id, record.sid);
        return;
    }
    AccessoryInfo accessory{record};
    // Carries the installation over from the old entry, which has to be read before
    // insert_or_assign overwrites it. Without this, a refreshed accessory would lose the mark of
    // its slot.
    if (const AccessoryInfo* held = find(record.id)) accessory.airType = held->airType;
    accessoryInfos_.insert_or_assign(record.id, accessory);
}

const AccessoryInfo* AccessoryBox::find(int id) const {
    const auto found = accessoryInfos_.find(id);
    return found == accessoryInfos_.end() ? nullptr : &found->second;
}

std::vector<AccessoryInfo> AccessoryBox::getShowAccessoryInfos() const {
    std::vector<AccessoryInfo> free;
    for (const auto& [id, accessory] : accessoryInfos_) {
        if (!accessory.airType) free.push_back(accessory);
    }
    // The map yields ascending ids and the stable sort keeps that order among equal sids: ids 3, 7
    // and 9 with sids 12, 15 and 12 come out as 7, 3, 9.
    std::ranges::stable_sort(free, std::greater{}, &AccessoryInfo::sid);
    return free;
}

std::optional<AccessoryInfo> AccessoryBox::getStrongestAccessory(int slotType) const {
    const std::vector<AccessoryInfo> free = getShowAccessoryInfos();
    // The list is sorted by falling sid, so the first match has the highest sid of its slot type,
    // and the lowest id among equals. This is the best quality only while sids rise with quality
    // within a slot type.
    const auto found = std::ranges::find(free, slotType, &AccessoryInfo::slotType);
    return found == free.end() ? std::nullopt : std::optional{*found};
}

void AccessoryBox::refreshOneAccessory(const protocol::AccessoryRecord& record) {
    store(record);
    announce(EVT_PORT_ACCESSORY_REFRESH);
}

void AccessoryBox::levelUpSuccess(int id) {
    // An unknown id makes at throw std::out_of_range before anything is announced, so callers look
    // the accessory up first.
    ++accessoryInfos_.at(id).level;
    announce(EVT_LEVEL_UP_SUCCESS_REFRESH);
}

void AccessoryBox::reformSuccess(int id) {
    AccessoryInfo& accessory = accessoryInfos_.at(id);
    // When the condition does not hold, reLevel stays as it is, but the event still goes out.
    if (accessory.reformCondition()) ++accessory.reLevel;
    announce(EVT_REFORM_SUCCESS_REFRESH);
}

void AccessoryBox::decomposeAccessory(int id) {
    accessoryInfos_.erase(id);
    announce(EVT_DECOMPOSE_ACCESSORY_REFRESH);
}

void AccessoryBox::setAirType(int id, std::optional<int> airType) {
    // Ids that the box lacks are ignored; SlotBox::put relies on this when a slot is empty.
    if (find(id)) accessoryInfos_.at(id).airType = airType;
}

std::vector<AccessoryInfo> AccessoryBox::selected(QualitySelection selection) const {
    std::vector<AccessoryInfo> free = getShowAccessoryInfos();
    std::erase_if(free, [&](const AccessoryInfo& accessory) { return !selection.contains(accessory.quality); });
    return free;
}

bool AccessoryBox::judgeIsBatchDecomposeAccessory(QualitySelection selection) const {
    return !selected(selection).empty();
}

std::vector<SidCount> AccessoryBox::getBatchDecomposeAccessoryBlueFragNum(QualitySelection selection) const {
    return DecomposeRefund::of(selected(selection)).fragments;
}

std::int64_t AccessoryBox::getBatchDecomposeAccessoryCoinsByQuality(QualitySelection selection) const {
    return DecomposeRefund::of(selected(selection)).gold;
}

void AccessoryBox::batchDecomposeAccessoryByQuality(QualitySelection selection) {
    // The loop runs over copies, so erasing from the map does not disturb it. Installed
    // accessories are never among them.
    for (const AccessoryInfo& accessory : selected(selection)) accessoryInfos_.erase(accessory.id);
    announce(EVT_DECOMPOSE_ACCESSORY_REFRESH);
}

void AccessoryBox::announce(const Event<>& event) {
    // Listeners run before the fight power is recomputed, so during the event it may still be the
    // old one.
    dispatchEvent(event);
    PlayerInstance::get().setPlayerFightLogic();
}

}  // namespace morvask
