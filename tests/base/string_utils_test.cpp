/*
 * Checks the text helpers on mixed scripts, broken UTF-8 and odd separators, and the comparison of
 * version numbers.
 */
#include "base/string_utils.h"

#include <gtest/gtest.h>

#include "base/version.h"

namespace morvask {
namespace {

using Texts = std::vector<std::string>;

TEST(StringUtils, SplitDropsEmptyPieces) {
    EXPECT_EQ(StringUtils::split(",a,,b;c,", ",;"), (Texts{"a", "b", "c"}));
    // The default separators include the tab but not the space.
    EXPECT_EQ(StringUtils::split("a b\tc"), (Texts{"a b", "c"}));
    EXPECT_EQ(StringUtils::split(",,", ","), Texts{});
}

TEST(StringUtils, CountsAndCutsMixedScripts) {
    // A Chinese character counts as two: 2 * 2 + 3 = 7.
    EXPECT_EQ(StringUtils::getCount("战机abc"), 7);
    EXPECT_EQ(StringUtils::getWCharCount("战机abc"), 5);

    // A character is not split to fill the limit: at 3 the second one would make 4, so the head
    // stops after the first.
    for (const auto& [limit, head] : {std::pair{0, ""}, {3, "战"}, {4, "战机"}, {7, "战机abc"}, {9, "战机abc"}}) {
        const auto cut = StringUtils::getCountChar("战机abc", limit);
        EXPECT_EQ(cut.head, head) << limit;
        EXPECT_EQ(cut.head + cut.rest, "战机abc") << limit;
    }
}

TEST(StringUtils, BrokenSequencesCountAsOneCharacter) {
    // A stray continuation byte, then a three-byte sequence that lacks its last byte.
    const std::string broken = "a\x80\xE6\x88";
    EXPECT_EQ(StringUtils::str2WCharArray(broken), (Texts{"a", "\x80", "\xE6\x88"}));
    EXPECT_EQ(StringUtils::getCount(broken), 4);
    EXPECT_EQ(StringUtils::getCountChar(broken, 4).head, broken);
}

TEST(StringUtils, JudgesEMailAddresses) {
    for (const char* good : {"a@b.cd", "x_1@a-b.c.d.e"}) EXPECT_TRUE(StringUtils::isEMailUrl(good)) << good;
    for (const char* bad : {"a@b.c", "ab.cde", "@ab.cde", "a.b@c.de", "a@b.c.d.e.f", "a@b.cd.", "a@.b.cd", "a@b..cd",
                            "a@b@c.de", "a@bcde"}) {
        EXPECT_FALSE(StringUtils::isEMailUrl(bad)) << bad;
    }
}

TEST(StringUtils, TrimsReplacesAndFindsExtensions) {
    EXPECT_EQ(trim("  a b \n"), "a b");
    EXPECT_EQ(trim(" \t"), "");
    // The replacement contains the pattern, so inserted text must not be searched again.
    EXPECT_EQ(replaceAll("#1-#1", "#1", "#1#1"), "#1#1-#1#1");
    EXPECT_EQ(getExtension("res/a.tar.plist"), "plist");
    // The dot must have text on both sides and stand in the last part of the path.
    for (const char* none : {".png", "a.", "a.b/c", "a"}) EXPECT_EQ(getExtension(none), "") << none;
}

TEST(Version, ComparesLevelByLevel) {
    // The number tells the first level that differs, and its sign which side is higher: 11 against
    // 9 at the third level gives 3. Missing levels and those that are not plain numbers count as
    // 0, so `1.2b` equals `1`.
    const std::tuple<const char*, const char*, int> cases[]{
        {"4.0.11", "4.0.9", 3}, {"4.1", "4.0.11", 2}, {"1.2", "1.2.0.0", 0}, {"3.9", "4.0.0", -1},
        {"4..1", "4.1", 0},     {"1.a", "1.0", 0},    {"1.2b", "1", 0},      {"", "0.0.1", -3}};
    for (const auto& [a, b, expected] : cases) EXPECT_EQ(compareVersion(a, b), expected) << a << " against " << b;
}

}  // namespace
}  // namespace morvask
