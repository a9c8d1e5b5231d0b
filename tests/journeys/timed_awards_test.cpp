/*
 * Follows the two awards of the home screen that become ready by time, the gift and the
 * reinforcement, through waiting, ready, refused and taken. skip() moves the clock past the time
 * that SetStates holds, so no test waits in earnest. Refusals are ordered from the server before
 * the tap that meets them.
 */
#include "engine/widgets/widget.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "home_journey.h"
#include "protocol/activities/fixed_messages.h"

namespace morvask::test {
namespace {

class TimedAwardsJourney : public HomeJourney {};

TEST_F(TimedAwardsJourney, TheGiftBecomesReadyWhileItsPopUpIsOpenAndComesAgain) {
    play();
    EXPECT_FALSE(isTagged("gift"));
    tapAndWait("gift");
    EXPECT_FALSE(find<Widget>("claim")->isEnabled());
    screenshot("home/gift_waiting");
    tapBeside();
    tapAndWait("gift");
    // Opened twice, yet asked of the server once.
    EXPECT_EQ(server.count<protocol::CheckMysteriousGift>(), 1);

    // One second past the end, so the countdown has surely run out while the pop-up is still open.
    skip(SetStates::get().giftState.getTime() + 1);
    EXPECT_EQ(textOf("gift"), "00:00:00");
    EXPECT_TRUE(isTagged("gift"));
    screenshot("home/gift_ready");
    tapAndWait("claim");
    EXPECT_FALSE(has("claim"));
    EXPECT_FALSE(isTagged("gift"));
    // Claiming starts the next wait, so the countdown no longer stands at zero.
    EXPECT_NE(textOf("gift"), "00:00:00");

    server.next<protocol::CheckMysteriousGift>({.refusal = ReturnCode::NOT_FOUND});
    tapAndWait("gift");
    EXPECT_TRUE(shows(Language::get("uy136")));
}

TEST_F(TimedAwardsJourney, TheReinforcementIsTakenOnceAndARefusalKeepsItsButton) {
    play();
    tapAndWait("reinforce");
    EXPECT_TRUE(shows(Language::get("uy192")));
    EXPECT_FALSE(find<Widget>("receive")->isEnabled());
    skip(SetStates::get().reinforceState.getTime() + 1);
    EXPECT_TRUE(shows(Language::get("uy133")));
    screenshot("home/reinforcement");

    server.next<protocol::GetReinforce>({.refusal = ReturnCode::NOT_FOUND});
    tapAndWait("receive");
    // After the refusal the reinforcement is still ready, so it can be tried again below.
    EXPECT_EQ(textOf("reinforce"), "00:00:00");

    // Kept from before the award, which has to change the fighting power shown.
    const std::string power = textOf("labelFighting");
    tapAndWait("reinforce");
    tapAndWait("receive");
    // Unlike the gift, the button goes for good once the award is taken.
    EXPECT_FALSE(has("reinforce"));
    EXPECT_NE(textOf("labelFighting"), power);
}

// The gallery shows both in every language at both heights, waiting and ready; this plays them from a fresh start.
TEST_F(TimedAwardsJourney, BothPopUpsFitEveryLanguageAndBothScreens) {
    for (const auto& [locale, screen] :
         {std::pair{"zh_CN", kTallScreen}, {"zh_TW", kShortScreen}, {"en_GB", kTallScreen}}) {
        // The client is stopped before its data folder is removed, and the folder is gone before
        // play(), so nothing from the last language carries over.
        stop();
        device.locale = locale;
        std::filesystem::remove_all(dataFolder.path());
        play(screen);
        tapAndWait("gift");
        screenshot(fmt::format("home/gift_{}", locale));
        expectReadsWell(locale);
        tapBeside();
        tapAndWait("reinforce");
        screenshot(fmt::format("home/reinforcement_{}", locale));
        expectReadsWell(locale);
        tapBeside();
        // The pop-up must be closed, or it could stand in the next round's way.
        EXPECT_FALSE(has("receive")) << locale;
    }
}

}  // namespace
}  // namespace morvask::test
