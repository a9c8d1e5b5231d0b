/*
 * Follows two buttons of the home page from the moment they appear to the moment their reward is
 * taken and they go. The tests read the screen, the client's own state and the count of messages
 * the server received, so that a button which merely vanishes is not enough.
 */
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "home_journey.h"
#include "platform/phone/stand_in_store.h"
#include "protocol/honour/honour_messages.h"
#include "protocol/share/share_messages.h"

namespace morvask::test {
namespace {

/// The pop-ups that the home page's top bar opens, reached by touch.
class SharedPopupsJourney : public HomeJourney {};

TEST_F(SharedPopupsJourney, TheDaysMedalsAreClaimedOnceFromTheTopBar) {
    play();
    EXPECT_FALSE(has("rewardMedal")) << "not before level 15";
    given([](devserver::Player& player) { player.profile().level = 15; });
    tapAndWait("rewardMedal");
    screenshot("popups/home_medals");
    EXPECT_EQ(server.count<protocol::PreviewMedal>(), 1);
    // The preview was requested, yet the count of medals has to stay at 0 until the claim.
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal), 0) << "shown, not granted";

    tapAndWait("Claim");
    EXPECT_TRUE(shows("You Received"));
    screenshot("popups/home_medals_received");
    tapBeside();
    EXPECT_GT(PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal), 0);
    EXPECT_FALSE(has("rewardMedal"));
    // A new login brings the state from the server, so the button stays away only if the claim was
    // recorded there.
    relogin();
    EXPECT_FALSE(has("rewardMedal")) << "claimed for today";
}

TEST_F(SharedPopupsJourney, TheShareButtonStaysUntilAShareIsRewarded) {
    settings.platform = TargetPlatform::Android;
    settings.store = SDKType::PLATFORM_TAVRIX;
    play();
    tapAndWait("share");
    screenshot("popups/home_share");

    StandInStore::get().setOutcome(StandInStore::Outcome::Fail);
    tapAndWait("shareButton");
    EXPECT_TRUE(shows(Language::get("ug_share_failure")));
    EXPECT_TRUE(has("share"));

    StandInStore::get().setOutcome(StandInStore::Outcome::Succeed);
    tapAndWait("shareButton");
    // One message after two attempts: the failed share must have sent none.
    EXPECT_EQ(server.count<protocol::FaceBookShare>(), 1);
    EXPECT_FALSE(has("shareButton"));
    EXPECT_FALSE(has("share"));
    EXPECT_FALSE(SetStates::get().faceBookShareAward.judgeIsShare());
}

}  // namespace
}  // namespace morvask::test
