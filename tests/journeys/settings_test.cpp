/*
 * Works the settings by touch and checks what outlives a restart of the game or a change of
 * language. The switches travel as one word of bits to a server that stays up while play() starts
 * the game anew, so a test can compare the server's word, the client's state and the count of
 * messages over several runs. The language test gathers the texts of the same two screens before
 * and after the change and looks for leftovers.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "base/json.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "home_journey.h"
#include "protocol/states/settings_messages.h"
#include "screens/common/routes/profile_routes.h"
#include "services/language_utils.h"
#include "support/folders.h"
#include "ui/audio_manager.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using protocol::StateKey;

class SettingsJourney : public HomeJourney {
protected:
    /// Switches the music off on the game settings page, and closes it and the settings.
    void musicOff() {
        tapAndWait("uiSetBtn");
        tapAndWait("set3");
        tap("switch32");
        WindowManager::popAll();
        runFor(1);
    }
    // The word leaves through the captured variable, because change() hands the player to a
    // callback. The callback only reads.
    std::uint32_t commonWordOnServer() {
        std::uint32_t word = 0;
        change([&](devserver::Player& player) {
            word = static_cast<std::uint32_t>(player.states().get(StateKey::CommonSwitches));
        });
        return word;
    }
    // Asks for both the audio manager's switch and the bit in the set states, so a restart that
    // restores just one of them fails the test.
    bool isMusicOff() const {
        return !AudioManager::get().getEnabledMusic() &&
               SetStates::get().setCommonState.getClosedValue(SetCommonState::CLOSE_BACKGROUND_MUSIC);
    }

    /// The English texts of the language tables that read otherwise in Chinese.
    static std::set<std::string> englishOnlyTexts() {
        std::set<std::string> english;
        for (const auto& file : std::filesystem::recursive_directory_iterator(sourceFolder() / "content/text")) {
            if (file.path().extension() != ".json") continue;
            const Json table = Json::parse(readWholeFile(file.path()));
            for (const auto& [key, text] : table.members()) {
                const auto en = text.optional<std::string>("en");
                // A row with no English text is skipped, and one with no Chinese text counts as
                // different. A row that reads the same in both stays out, since it would pass for
                // a leftover after the change.
                if (en && *en != text.optional<std::string>("zh_CN")) english.insert(*en);
            }
        }
        return english;
    }

    /// The texts of the home page and of the commander's window on its profile.
    std::set<std::string> textsOfHomeAndCommander() {
        std::set<std::string> shown;
        for (std::string& text : texts()) shown.insert(std::move(text));
        tapAndWait("uiRoleBtn");
        runFor(1);
        for (std::string& text : texts()) shown.insert(std::move(text));
        WindowManager::popAll();
        runFor(1);
        return shown;
    }
};

TEST_F(SettingsJourney, MusicSwitchedOffStaysOffAfterARestart) {
    play();
    musicOff();
    EXPECT_FALSE(AudioManager::get().getEnabledMusic()) << "at once";
    sync();
    EXPECT_EQ(server.count<protocol::SetCommon>(), 1);

    play();
    EXPECT_TRUE(isMusicOff());
    EXPECT_EQ(server.count<protocol::SetCommon>(), 1) << "the server has it: nothing to send again";
}

TEST_F(SettingsJourney, AWordLostBeforeItsAnswerIsSentAgainAfterARestart) {
    play();
    // Set before the tap, so that the fault meets the first message the switch sends.
    server.next<protocol::SetCommon>(devserver::Fault{.drop = true});
    musicOff();
    sync();
    EXPECT_EQ(commonWordOnServer(), 0U);

    // The next run's login brings the server's word, with the music on; the device's word stands over it.
    play();
    EXPECT_TRUE(isMusicOff());
    sync();
    // 32 is 1 << 5, a single bit: the comparison also fails if sending the word again set another
    // switch.
    EXPECT_EQ(commonWordOnServer(), 32U);

    play();
    EXPECT_TRUE(isMusicOff());
    EXPECT_EQ(server.count<protocol::SetCommon>(), 2) << "answered: sent no more";
}

TEST_F(SettingsJourney, AnotherLanguageLeavesNoTextOfTheOldOne) {
    play();
    const std::set<std::string> old = englishOnlyTexts();
    const std::set<std::string> english = textsOfHomeAndCommander();
    // These two guard the final check against passing for nothing: the title must be among the
    // texts gathered and among those that would count as leftovers.
    ASSERT_TRUE(english.contains(Language::get("uy114")));
    ASSERT_TRUE(old.contains(Language::get("uy114"))) << "the check would see the window's title ";

    tapAndWait("uiSetBtn");
    tapAndWait("set4");
    for (const LanguageRow& language : openLanguages()) {
        if (language.id == kSimplifiedChinese) tap(Language::get(language.name));
    }
    tap(Language::get("ug101"));
    waitForLoginView();
    enterGame();
    ASSERT_EQ(LanguageUtils::get().getCode(), "zh_CN");

    std::vector<std::string> left;
    for (const std::string& text : textsOfHomeAndCommander()) {
        if (old.contains(text)) left.push_back(text);
    }
    EXPECT_THAT(left, testing::IsEmpty());
}

}  // namespace
}  // namespace morvask::test
