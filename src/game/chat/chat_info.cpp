/*
 * Chooses the text a chat message shows, and dresses a shared report as a mail header.
 */
#include "game/chat/chat_info.h"

#include <algorithm>

#include "services/language_utils.h"

namespace morvask {

const std::string& ChatInfo::getContent() const {
    if (contentType != protocol::ChatContentType::System) return content;
    // The player's own language is tried first, then the fixed fallbacks in this order.
    for (const int language : {LanguageUtils::get().getId(), kEnglish, kTraditionalChinese, kSimplifiedChinese}) {
        const auto entry =
            std::ranges::find(languageList.rbegin(), languageList.rend(), language, &protocol::ChatTranslation::key);
        if (entry != languageList.rend()) return entry->content;
    }
    return content;
}

protocol::FightMailInfo ChatInfo::reportHeader() const {
    return {{.id = battleReportId}, battleResult, content};
}

}  // namespace morvask
