/*
 * Checks that the text keys named in the source headers exist in the packed language tables. One
 * helper collects the keys of a language from its JSON files, another reads the constants out of
 * the headers with a regular expression, and the test looks up each named key in each of the three
 * languages.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/json.h"
#include "support/folders.h"

namespace morvask::test {
namespace {

/// The keys of one language, from every table packed for it.
std::set<std::string, std::less<>> packedKeys(const std::string& language) {
    // Tables are merged into one set, so a key counts as present whichever table holds it, and a
    // key found in two tables is kept once.
    std::set<std::string, std::less<>> keys;
    for (const auto& table : std::filesystem::directory_iterator{buildFolder() / "res/data/lang" / language}) {
        if (table.path().extension() != ".json") continue;
        const Json texts = Json::parse(readWholeFile(table.path()));
        for (const auto& [key, text] : texts.members()) keys.insert(key);
    }
    return keys;
}

struct NamedKey {
    std::string where;  // the header and the constant
    std::string key;
};

/// Every text key that a `*_texts.h` header names, in the form the headers use.
std::vector<NamedKey> namedKeys() {
    // Group 1 is the constant's name and group 2 its key: constexpr char kTitle[] = "ab12"; gives
    // kTitle and ab12. A declaration spaced or written differently is not matched.
    static const std::regex constant{R"re(constexpr char (k\w+)\[\] = "([^"]*)";)re"};
    std::vector<NamedKey> named;
    for (const auto& file : std::filesystem::recursive_directory_iterator{sourceFolder() / "src"}) {
        if (!file.path().filename().string().ends_with("_texts.h")) continue;
        // The iterator keeps positions inside this string, so it has to be a named variable that
        // outlives the loop.
        const std::string text = readWholeFile(file.path());
        for (std::sregex_iterator it{text.begin(), text.end(), constant}, end; it != end; ++it) {
            named.push_back({std::filesystem::relative(file.path(), sourceFolder()).string() + ": " + (*it)[1].str(),
                             (*it)[2].str()});
        }
    }
    return named;
}

TEST(TextsTest, EveryNamedKeyIsInEveryLanguage) {
    const auto named = namedKeys();
    // With no keys found, the loops below would pass without checking anything.
    ASSERT_GT(named.size(), 30u) << "the headers' constants are no longer found";
    for (const std::string language : {"en", "zh_CN", "zh_TW"}) {
        const auto keys = packedKeys(language);
        ASSERT_FALSE(keys.empty()) << language;
        for (const auto& [where, key] : named)
            EXPECT_TRUE(keys.contains(key)) << where << " = \"" << key << "\" in " << language;
    }
}

}  // namespace
}  // namespace morvask::test
