// A new guest led by the beginners' guide from the first login to its end in one run, on the development server's
// starting stock: each pointed control is found from the veil's opening and tapped there, and every pointer is
// checked where it stands, in whichever feature's window it points into.

#include "whole_guide_journey.h"

namespace morvask::test {
namespace {

using namespace whole_guide;

// The parameter picks the screen height: true plays on the tall screen, false on the short one.
class WholeGuideOnEachScreen : public WholeGuideJourney, public testing::WithParamInterface<bool> {};

TEST_P(WholeGuideOnEachScreen, ANewGuestIsLedFromTheFirstLoginToTheEnd) {
    playFromStep(devserver::kFirstGuideStep, GetParam() ? kTallScreen : kShortScreen);
    ASSERT_TRUE(isRunning());
    meetTheWholeGuide();
    // A fatal assertion inside meetTheWholeGuide returns only from the function it stands in, so
    // without this line the end checks would run on a guide that stopped halfway.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(isRunning());
    EXPECT_FALSE(BGMgr::get().getHollowMask());
    EXPECT_EQ(topWindow(), "AllCampaignWindow") << "the last pointer's tap opens the campaign list";

    // Each save point reached the server once, the step resumed after the relogin included.
    std::vector<int> saves;
    for (const auto& save : server.heard<protocol::SetGuideStepIndex>()) saves.push_back(save.position);
    // The whole sequence is compared, so a missing, repeated or misordered step fails: {2, 3, 3,
    // 4} would not pass. The closing 0 is the value saved when the guide is finished.
    EXPECT_EQ(saves, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}));
    EXPECT_EQ(server.count<protocol::FinishTask>(), 1) << "the claims left were not asked for after the relogin";
}

// testing::Bool yields false and true, named Short and Tall in the test's name.
INSTANTIATE_TEST_SUITE_P(Heights, WholeGuideOnEachScreen, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Tall" : "Short"; });

/// Where a second guest asks to skip: from the pointer's own tip, inside a feature's window or pop-up.
struct SkipPoint {
    // This becomes part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // The guide starts here, so the first beat of the way must be the first thing this step shows.
    int step;
    /// The beats up to the pointer whose tip asks.
    std::vector<Beat> way;
    // Its saved step is what must still stand after a cancelled skip, and an empty trigger means
    // the guide's point on the world map.
    Beat at;
};

class SkipFromAFeature : public WholeGuideJourney, public testing::WithParamInterface<SkipPoint> {
protected:
    // Leaves the question open, so the caller chooses cancel or confirm. The skip button is tapped
    // at its place on the screen, which also shows that the tap reaches it.
    void askToSkip() {
        runUntil("the pointer's tip", [] { return mask() && mask()->floatTip(); });
        runFor(0.5);
        tap(mask()->floatTip()->skipButton()->getWorldBox().centre());
        runFor(0.5);
        EXPECT_TRUE(shows(Language::get("ug1222")));
    }
};

// Cancelling comes first because confirming ends the step: one run can then check both answers
// from the same pointer.
TEST_P(SkipFromAFeature, ACancelledSkipGoesOnAndAConfirmedOneLeavesAPlainHomePage) {
    const SkipPoint& point = GetParam();
    playFromStep(point.step);
    for (const Beat& beat : point.way) {
        SCOPED_TRACE(beat.what);
        meet(beat);
        // Stops at the first beat that fails, since the later ones depend on the screen it should
        // have left; the trace names that beat.
        ASSERT_FALSE(HasFatalFailure());
    }
    // Looked up at each call, so the comparison after the cancel is with the control as it is
    // then, not one kept from before.
    const auto control = [&point] {
        return point.at.trigger ? BGMgr::get().getRegedObj(*point.at.trigger) : guidePoint();
    };
    awaitPointer(control, point.at.what);
    // Noted before the question is asked, to compare with the window on top once it is cancelled.
    const std::string window = topWindow();

    askToSkip();
    tap("uiCancelButton");
    runFor(0.5);
    EXPECT_TRUE(mask() && mask()->followed() == control()) << "a cancelled skip leaves the pointer";
    EXPECT_EQ(topWindow(), window);
    EXPECT_EQ(savedStep(), point.at.saved);
    expectVeilHolds(control(), point.at.what);

    askToSkip();
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_EQ(savedStep(), 14) << "skipping still leads through the name";
    closeTip(tip::kAskTheName);
    meet({Beat::Name, "the commander's name"});
    runFor(1);
    EXPECT_FALSE(isRunning());
    // The confirmed skip saves 14, and giving the name takes the step from there to 0, with the
    // guide no longer running.
    EXPECT_EQ(savedStep(), 0);
    EXPECT_FALSE(mask());
    EXPECT_EQ(WindowManager::getLength(), 0) << topWindow();
    EXPECT_TRUE(all<MUIAlter>().empty()) << "no pop-up of the skipped step is left";
    EXPECT_EQ(HomePageLink::get().getSwitchView(), HomeView::Base);
    EXPECT_FALSE(ArmyTaskQueueManager::get().find(WorldMapMgr::ARMY_QUEUE_ITEM_ID)) << "no march of the guide's";
    // These are buttons the guide points at on the home page; each must be registered, enabled and
    // open to touch once the guide has gone.
    for (const Trigger trigger : {TGR_HOMEPAGE_SWITCH_BUTTON, TGR_HOMEPAGE_CHATPER_BUTTON, TGR_HOMEPAGE_TASK_BUTTON}) {
        const auto button = dynamic_cast<Widget*>(BGMgr::get().getRegedObj(trigger).get());
        ASSERT_TRUE(button) << trigger.id;
        EXPECT_TRUE(button->isEnabled() && button->isTouchEnabled()) << trigger.id;
    }
    // A real tap catches what the flags above cannot, such as something left lying over the page.
    tap(BGMgr::get().getRegedObj(TGR_HOMEPAGE_CHATPER_BUTTON)->getWorldBox().centre());
    runFor(1);
    EXPECT_EQ(topWindow(), "AllCampaignWindow") << "the home page answers as ever";
}

// Each way starts at its step and stops just short of the pointer that asks. In TheRunningUpgrade
// the guide starts at 7 but 8 is expected at the skip, as the step is saved on the way; the same
// trigger is then pointed at twice, first to upgrade and then to finish. In ThePricePopUp the
// window expected is still AircraftFactoryWindow, the one beneath the pop-up.
INSTANTIATE_TEST_SUITE_P(
    Features, SkipFromAFeature,
    testing::Values(
        SkipPoint{
            "ThePricePopUp",
            4,
            {tipOf(tip::kTipHangarIntro, 4), pointer(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1, "the first hangar", kHome, 4),
             pointer(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON, "the first aircraft's row", "AircraftFactoryWindow", 4),
             pointer(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, "the produce button", "AircraftFactoryWindow", 4),
             tipOf(tip::kTipSpeedUpIntro, 4),
             pointer(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, "the speed-up button", "AircraftFactoryWindow", 4)},
            pointer(TGR_MUI_ALTER_CONFIRM_BUTTON, "the price's confirm button", "AircraftFactoryWindow", 4)},
        SkipPoint{
            "TheCommandersLevelUp",
            5,
            {tipOf(tip::kTipCommandIntro, 5), pointer(TGR_HOMEPAGE_PLAYER_PHOTO, "the photo", kHome, 5),
             pointer(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON, "the commander's level-up", "PlayerInfoWindow", 5)},
            pointer(TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON, "the level-up's confirm", "PlayerInfoWindow", 5)},
        SkipPoint{"TheRunningUpgrade",
                  7,
                  {pointer(TGR_HOMEPAGE_COMMAND_CENTER, "the command centre", kHome, 7),
                   pointer(TGR_BUILDING_LV_UP_BUTTON, "the upgrade button", "BuildingWindow", 8)},
                  pointer(TGR_BUILDING_LV_UP_BUTTON, "the free finish", "BuildingWindow", 8)},
        SkipPoint{"TheWorldMapsPoint",
                  12,
                  {tipOf(tip::kCaptureResourcePoint, 12),
                   pointer(TGR_HOMEPAGE_SWITCH_BUTTON, "the switch to the world", kHome, 12)},
                  {Beat::Pointer, "the guide's point", std::nullopt, kHome, 12}},
        SkipPoint{
            "TheMarchList",
            13,
            {tipOf(tip::kSquadFullyLoaded, 13), pointer(TGR_HOMEPAGE_ARMY_TASK_BUTTON, "the march button", kHome, 13)},
            pointer(TGR_ARMY_TASK_ITEM_1_BACK_BUTTON, "the recall", "ArmyWindow", 13)}),
    [](const testing::TestParamInfo<SkipPoint>& info) { return info.param.name; });

}  // namespace
}  // namespace morvask::test
