#pragma once

#include "protocol/message.h"

namespace morvask::protocol {

/// An announcement's header. Its texts may hold markup.
struct AnnounceInfo {
    int id = 0;
    std::string title;
    /// Formatted by the server.
    std::string createTime;

    void fields(Wire& wire) {
        wire.s32(id);
        wire.str(title);
        wire.str(createTime);
    }
};

struct AnnounceContentInfo {
    std::string content;

    void fields(Wire& wire) { wire.str(content); }
};

struct AnnounceList {
    std::int32_t announceCrc = 0;
    std::vector<AnnounceInfo> headers;

    void fields(Wire& wire) {
        wire.s32(announceCrc);
        wire.list(Count::u8, headers);
    }
};

struct GetAnnounceInfo {
    static constexpr Operation kOperation{ChannelIds::ANNOUNCE, 1};
    struct Reply {
        /// Absent when the client's list is current.
        std::optional<AnnounceList> changed;

        void fields(Wire& wire) { wire.optional(changed); }
    };
    /// The checksum of the list that the client holds.
    std::int32_t announceCrc = 0;

    void fields(Wire& wire) { wire.s32(announceCrc); }
};

struct ReadAnnounceInfo {
    static constexpr Operation kOperation{ChannelIds::ANNOUNCE, 2};
    using Reply = AnnounceContentInfo;
    int id = 0;

    void fields(Wire& wire) { wire.s32(id); }
};

}  // namespace morvask::protocol
