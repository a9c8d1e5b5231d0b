/*
 * Reads or writes one chat message, in which the report fields and the translations are present
 * only when a value before them says so.
 */
#include "protocol/chat/chat_messages.h"

#include <algorithm>

namespace morvask::protocol {

void ChatMessage::fields(Wire& wire) {
    wire.u32(id);
    wire.u32(sourceId);
    wire.u8(vipLevel);
    wire.u8(head);
    wire.u8(contentType);
    wire.str(sourceName);
    wire.s8(militaryRank);
    wire.str(content);
    if (contentType == ChatContentType::Report) {
        wire.u8(battleResult);
        wire.u32(battleReportId);
        wire.u8(fightReportType);
    }

    bool languageConfig = !languageList.empty();
    wire.boolean(languageConfig);
    if (!languageConfig) return;
    auto count = static_cast<int>(languageList.size());
    // A signed byte, so a count of -1 from the wire is raised to 0 entries below.
    wire.s8(count);
    wire.repeat(std::max(0, count), languageList, [&](ChatTranslation& entry) {
        wire.s8(entry.key);
        wire.str(entry.content);
    });
}

}  // namespace morvask::protocol
