/*
 * Holds the announcement headers and bodies and compares checksums to tell whether there is
 * something new. A received list updates the headers, the front checksum, the one stored for the
 * player and the server's, in that order.
 */
#include "game/announce/announce_manager.h"

#include "game/player/user_info.h"
#include "services/data_storage.h"

namespace morvask {

void AnnounceBox::decode(const std::vector<AnnounceInfo>& headers) {
    headers_.clear();
    for (const AnnounceInfo& header : headers) headers_[header.id] = header;
}

std::vector<AnnounceInfo> AnnounceBox::getShowAnnounceInfo() const {
    std::vector<AnnounceInfo> shown;
    for (const auto& [id, header] : headers_) shown.push_back(header);
    return shown;
}

const AnnounceContentInfo* AnnounceContentBox::getAnnounceContentById(int id) const {
    const auto found = bodies_.find(id);
    return found == bodies_.end() ? nullptr : &found->second;
}

void AnnounceManager::init(int serverId) {
    announceCrcFront_ = 0;
    // Another login to the same server keeps the records and raises no event.
    if (std::exchange(serverId_, serverId) == serverId) return;
    announceBox = {};
    announceContentBox = {};
    dispatchEvent(EVT_TYPE_RESET);
}

void AnnounceManager::acceptList(const protocol::AnnounceList& list) {
    announceBox.decode(list.headers);
    announceCrcFront_ = list.announceCrc;
    DataStorage::putAnnounceSrc(UserInfo::get().id, list.announceCrc);
    // Last, because it raises the event: a listener that asks for the red dot finds both checksums
    // equal.
    setAnnounceCrc(list.announceCrc);
}

std::int32_t AnnounceManager::getAnnounceCrc() const {
    return UserInfo::get().announceCrc;
}

bool AnnounceManager::judgeIsAnnounceInfo() const {
    const std::int32_t seen = DataStorage::getAnnounceSrc(UserInfo::get().id);
    // With 5 seen and 7 from the server it is true; once the list with 7 is accepted it is false.
    // A 0 on either side means unknown.
    return getAnnounceCrc() != 0 && seen != 0 && seen != getAnnounceCrc();
}

void AnnounceManager::setAnnounceCrc(std::int32_t checksum) {
    UserInfo::get().announceCrc = checksum;
    dispatchEvent(EVT_ANNOUNCECRC_REFRESH);
}

}  // namespace morvask
