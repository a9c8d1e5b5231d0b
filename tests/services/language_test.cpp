/*
 * Checks how texts are looked up and filled in, which language a start selects, which tables are
 * loaded for it, and how login times and listed words are shown. Most tests store a choice or
 * change the device or platform, start the services again and then read the outcome, because the
 * language is settled at the start.
 */
#include "services/language.h"

#include "base/calendar.h"
#include "base/json.h"
#include "services/data_storage.h"
#include "services/game_utils.h"
#include "services/language_utils.h"
#include "services/words_filters.h"
#include "support/scoped_variable.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

using LanguageTest = ServicesTest;

TEST_F(LanguageTest, FillsPlaceholdersInOnePass) {
    // In "odd" only #01 is a placeholder that one argument can fill, as it reads as 1. Zero, a
    // negative number, one beyond the arguments and one too large for an integer stay as written.
    Language::addLang(Json::Object{{"two", "#1 and #2"}, {"odd", "# #0 #01 #12 #99999999999999999999999 #-1#"}});

    EXPECT_EQ(Language::get("two", 5, 2.5), "5 and 2.5");
    // An inserted "#2" is not filled in again.
    EXPECT_EQ(Language::get("two", "#2", std::int64_t{12'345'678'901}), "#2 and 12345678901");
    EXPECT_EQ(Language::get("two", 5), "5 and #2");
    // An empty optional ends the arguments, so the 7 behind it is not used and #2 stays too.
    EXPECT_EQ(Language::get("two", std::optional<int>{}, 7), "#1 and #2");
    EXPECT_EQ(Language::get("odd", "x"), "# #0 x #12 #99999999999999999999999 #-1#");
    EXPECT_EQ(Language::get(""), "");
    EXPECT_EQ(Language::get("nowhere"), "??");
    EXPECT_TRUE(log.contains("id:< nowhere >"));
}

TEST_F(LanguageTest, TheStoredChoiceComesBeforeTheDevice) {
    // The stored 99 is ignored and the device decides, whereas 2 counts as a choice: it gives
    // English even on a Chinese device.
    constexpr int kFrench = 2, kUnlisted = 99;
    // A script in the locale outweighs its region: zh-Hant-CN gives zh_TW despite the CN.
    const std::tuple<int, const char*, const char*> cases[]{{kUnlisted, "zh_TW.UTF-8", "zh_TW"},
                                                            {kUnlisted, "zh-Hant-CN", "zh_TW"},
                                                            {kUnlisted, "zh_CN", "zh_CN"},
                                                            {kUnlisted, "fr_FR", "en"},
                                                            {kUnlisted, "C", "en"},
                                                            {kEnglish, "zh_CN", "en"},
                                                            {kFrench, "zh_CN", "en"},
                                                            {kTraditionalChinese, "", "zh_TW"}};
    for (const auto& [stored, locale, code] : cases) {
        DataStorage::putAPPLang(stored);
        device.locale = locale;
        startServices();
        EXPECT_EQ(LanguageUtils::get().getCode(), code) << stored << " on " << locale;
        // The language found is written back, so the next start finds a valid choice.
        EXPECT_EQ(DataStorage::getAPPLang(), LanguageUtils::get().getId());
    }
}

TEST_F(LanguageTest, AChangeOfLanguageLeavesOnlyTheFirstTables) {
    LanguageUtils::get().init(openLanguages().front());
    // Throws out the tables loaded so far; "f1" comes from the second files and is missing until
    // they are loaded.
    LanguageUtils::get().reloadFirstFiles();
    EXPECT_EQ(Language::get("ug_switchAccount"), "切换账号");
    EXPECT_TRUE(Language::has("uy111"));
    EXPECT_FALSE(Language::has("f1"));

    LanguageUtils::get().loadSecondFiles();
    EXPECT_TRUE(Language::has("f1"));
}

TEST_F(LanguageTest, StoreOverlaysApplyToChineseOnly) {
    restartAs(TargetPlatform::Android, SDKType::PLATFORM_TAVRIX);
    EXPECT_NE(Language::get("uc477", 500), "500gems");
    DataStorage::putAPPLang(kSimplifiedChinese);
    // The stored choice takes effect only with a new start.
    startServices();
    EXPECT_EQ(Language::get("uc477", 500), "500gems");
    EXPECT_FALSE(Language::has("sdk_360_alreadyRealName"));

    restartAs(TargetPlatform::Android, SDKType::PLATFORM_360);
    EXPECT_TRUE(Language::has("sdk_360_alreadyRealName"));
    // The same store on the desktop gets no overlay, although the language is still Chinese.
    restartAs(TargetPlatform::Desktop, SDKType::PLATFORM_TAVRIX);
    EXPECT_NE(Language::get("uc477", 500), "500gems");
}

TEST_F(LanguageTest, SaysHowLongAgoALoginWas) {
    const ScopedVariable zone{"TZ", "UTC0"};
    // A login 5 hours ahead counts as 1 hour ago. 24 hours are still given in hours and 30 as 1
    // day; 31 days are still given in days and 32 as 1 month.
    const std::tuple<int, const char*, int> hoursAgo[]{
        {-5, "ug763", 1},      {24, "ug763", 24},     {30, "ug762", 1},       {31 * 24, "ug762", 31},
        {32 * 24, "ug761", 1}, {61 * 24, "ug761", 1}, {200 * 24, "ug761", 6}, {800 * 24, "ug760", 1}};
    for (const auto& [hours, key, count] : hoursAgo) {
        EXPECT_EQ(GameUtils::lastLoginSec2String(kStartMillis / 1000 - hours * kSecondsPerHour),
                  Language::get(key, count))
            << hours;
    }
}

TEST_F(LanguageTest, ListedWordsAreMasked) {
    WordsFilters& words = WordsFilters::get();
    // Nothing is masked until the list is loaded.
    EXPECT_EQ(words.filter("出售外挂"), "出售外挂");
    words.loadSensitiveWords();
    EXPECT_EQ(words.filter("a外挂b"), "a**b");

    // The search runs from left to right, takes the longest word at each place and goes on behind
    // it. With "abcd" and "bc", "abcx" fails at the x, yet the "bc" inside is found: "a**x". With
    // "ab" and "bc", "abc" gives "**c", as the b is already used. Case matters, an empty word
    // matches nothing, and a broken UTF-8 byte passes through.
    const std::tuple<std::vector<std::string>, const char*, const char*> cases[]{
        {{"ab", "abc"}, "abx xab abcd", "**x x** ***d"},
        {{"abcd", "bc"}, "abcde abcx", "****e a**x"},
        {{"ab", "abcd"}, "abcx abc", "**cx **c"},
        {{"ab", "bc"}, "abc", "**c"},
        {{"aa"}, "aaa aaaa", "**a ****"},
        {{"AB", ""}, "ab\xff", "ab\xff"}};
    for (const auto& [listed, text, masked] : cases) {
        // Replaces the list: had "ab" stayed from the first case, "abcx" would give "**cx" in the
        // second.
        words.setWords(listed);
        EXPECT_EQ(words.filter(text), masked);
        // Both are C strings, so one becomes a string_view to compare the characters and not the
        // pointers.
        EXPECT_EQ(words.contains(text), std::string_view{text} != masked) << text;
    }
}

}  // namespace
}  // namespace morvask::test
