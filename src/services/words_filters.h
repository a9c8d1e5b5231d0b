#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"

namespace morvask {

/// A node of a byte trie of words. Matching is exact: it folds neither case nor script.
class Word {
public:
    /// The root of a trie that holds the given words.
    static Word resloves(const std::vector<std::string>& words);

    /// The length in bytes of the longest word that `text` starts with; 0 when there is none.
    std::size_t longestMatch(std::string_view text) const;

private:
    void reslove(std::string_view word);

    bool endsWord_ = false;
    std::map<char, std::unique_ptr<Word>> nextWords_;
};

/// Finds sensitive words in names and chat. It lets everything through until it is given words, which only the store
/// channel that demands a filter does.
class WordsFilters : public Singleton<WordsFilters> {
public:
    /// Takes the word list that ships with the game.
    void loadSensitiveWords();
    void setWords(const std::vector<std::string>& words) { root_ = Word::resloves(words); }

    /// The text with one star for each character of a listed word; the leftmost, then the longest word wins.
    std::string filter(std::string_view text) const;
    bool contains(std::string_view text) const;

private:
    Word root_;
};

}  // namespace morvask
