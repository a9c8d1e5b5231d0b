#pragma once

#include <map>

#include "base/event.h"
#include "protocol/announce/announce_messages.h"

namespace morvask {

using protocol::AnnounceContentInfo;
using protocol::AnnounceInfo;

/// The headers of the last list.
class AnnounceBox {
public:
    void decode(const std::vector<AnnounceInfo>& headers);
    /// Highest id first.
    std::vector<AnnounceInfo> getShowAnnounceInfo() const;

private:
    std::map<int, AnnounceInfo, std::greater<>> headers_;
};

/// The bodies that have been read.
class AnnounceContentBox {
public:
    void decode(const AnnounceContentInfo& body, int id) { bodies_[id] = body; }
    /// Null until it has been fetched.
    const AnnounceContentInfo* getAnnounceContentById(int id) const;

private:
    std::map<int, AnnounceContentInfo> bodies_;
};

/// The server's announcements, fetched when the player looks at them. There are three checksums of the list: the
/// server's, that of the last list this player received on this device, and that of the list in memory (the front).
class AnnounceManager : public Manager<AnnounceManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_ANNOUNCECRC_REFRESH{"evt_announcecrc_refresh"};

    /// After a login: the next request fetches the whole list, and what another server said is forgotten.
    void init(int serverId);
    void acceptList(const protocol::AnnounceList& list);

    std::int32_t getAnnounceCrc() const;
    std::int32_t getAnnounceCrcFront() const { return announceCrcFront_; }
    /// The red dot: whether the announcements have changed since the player last looked. One who never has sees none.
    bool judgeIsAnnounceInfo() const;

    AnnounceBox announceBox;
    AnnounceContentBox announceContentBox;

private:
    void setAnnounceCrc(std::int32_t checksum);

    int serverId_ = 0;
    std::int32_t announceCrcFront_ = 0;
};

}  // namespace morvask
