/*
 * Cuts and masks what is typed in the chat, both the line and the recipient.
 */
#include "screens/social/chat/chat_line.h"

#include "base/markup_escape.h"
#include "base/string_utils.h"
#include "rules/game_cfg.h"
#include "services/words_filters.h"

namespace morvask::chat {

TypedLine prepareLine(std::string_view typed) {
    std::string escaped;
    int count = 0;
    for (const std::string& character : StringUtils::str2WCharArray(typed)) {
        const std::string piece = XMLDecoder::escape(character);
        // Counted in escaped form, so a markup character uses up more of the limit than a plain
        // one.
        count += StringUtils::getCount(piece);
        if (count > GameCfg::CHAT_INPUT_LIMIT) break;
        escaped += piece;
    }
    std::string pending = WordsFilters::get().filter(escaped);
    // Braces evaluate left to right, so the text is unescaped before it is moved.
    return {XMLDecoder::unescape(pending), std::move(pending)};
}

std::string prepareTarget(std::string_view typed) {
    return WordsFilters::get().filter(StringUtils::getCountChar(typed, GameCfg::PLAYER_NAME_LIMIT.max).head);
}

}  // namespace morvask::chat
