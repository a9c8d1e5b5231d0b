/*
 * Finds and masks listed words with a trie keyed by single bytes. `setWords` and
 * `loadSensitiveWords` replace the whole trie; `filter` and `contains` then try `longestMatch`
 * from successive positions of the text.
 */
#include "services/words_filters.h"

#include "base/json.h"
#include "base/string_utils.h"
#include "platform/files.h"

namespace morvask {

Word Word::resloves(const std::vector<std::string>& words) {
    Word root;
    for (const std::string& word : words) root.reslove(word);
    return root;
}

// Words with a common beginning share nodes. An empty word marks only the root, which
// `longestMatch` never tests, so it matches nothing.
void Word::reslove(std::string_view word) {
    Word* node = this;
    for (const char byte : word) {
        auto& child = node->nextWords_[byte];
        if (!child) child = std::make_unique<Word>();
        node = child.get();
    }
    node->endsWord_ = true;
}

std::size_t Word::longestMatch(std::string_view text) const {
    std::size_t longest = 0;
    const Word* node = this;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto child = node->nextWords_.find(text[at]);
        if (child == node->nextWords_.end()) break;
        node = child->second.get();
        // Goes on after a hit in search of a longer word: with `ab` and `abcd` listed, `abcx`
        // gives 2, the last end of a word before the walk breaks off.
        if (node->endsWord_) longest = at + 1;
    }
    return longest;
}

void WordsFilters::loadSensitiveWords() {
    setWords(Json::parse(Files::get().require("res/data/sensitiveWords.json")).as<std::vector<std::string>>());
}

std::string WordsFilters::filter(std::string_view text) const {
    std::string masked;
    while (!text.empty()) {
        // After a match the search resumes behind it, so matches never overlap. With `ab` and
        // `abc` listed, `xabcd` becomes `x***d`.
        if (const std::size_t length = root_.longestMatch(text); length > 0) {
            masked.append(static_cast<std::size_t>(StringUtils::getWCharCount(text.substr(0, length))), '*');
            text.remove_prefix(length);
        } else {
            masked += text.front();
            text.remove_prefix(1);
        }
    }
    return masked;
}

bool WordsFilters::contains(std::string_view text) const {
    for (; !text.empty(); text.remove_prefix(1)) {
        if (root_.longestMatch(text) > 0) return true;
    }
    return false;
}

}  // namespace morvask
