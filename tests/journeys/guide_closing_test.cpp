#include "game/player/player_instance.h"
#include "guide_journey.h"
#include "protocol/player/profile_messages.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/guide/create_player_window.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

using namespace guide;

class GuideClosing : public GuideJourney {
protected:
    void name(const std::string& name) {
        runUntil("the commander's window", [this] { return !all<CreatePlayerWindow>().empty(); });
        runFor(1);
        fillIn("roleNameInput", name);
        tap("roleOk");
        runFor(1);
    }
    std::string nameOnServer() {
        std::string name;
        onServer([&](devserver::Context player) { name = devserver::Player{player}.profile().name; });
        return name;
    }
    bool hasWindow(std::string_view className) const {
        const auto window = WindowManager::getCurrentWindow();
        return window && window->getClassName() == className;
    }
};

TEST_F(GuideClosing, SkippingAtTheFirstTipStillNamesTheCommanderAndThenEndsTheGuide) {
    playFromStep(1);
    runUntil([this] { return !findAll("guideTipBox").empty(); });
    runFor(0.5);
    tap("guideSkip");
    runFor(0.5);
    screenshot("guide/skip_asked");
    tap("uiCancelButton");
    runFor(1);
    EXPECT_TRUE(shows(Language::get("ug_guide_2_world"))) << "a cancelled skip leaves the tip";
    EXPECT_EQ(savedStep(), 1);

    tap("guideSkip");
    runFor(0.5);
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_EQ(savedStep(), 14);
    EXPECT_TRUE(shows(Language::get("ug1217")));
    screenshot("guide/tip_name");
    tap("guideSkip");
    runFor(1);
    EXPECT_TRUE(all<MUIAlter>().empty()) << "the grey skip button asks nothing and closes the tip";

    name("Quillwing");
    EXPECT_EQ(server.count<protocol::ChangePlayerName>(), 1);
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(savedStep(), 0);
    EXPECT_EQ(nameOnServer(), "Quillwing");
    EXPECT_EQ(PlayerInstance::get().getPlayerName(), "Quillwing");
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_FALSE(BGMgr::get().getHollowMask());
}

TEST_F(GuideClosing, TheNameStepSavesOnceTheNameIsTakenAndTheLastStepEndsAtTheCampaign) {
    playFromStep(14);
    closeTip("ug1217");
    name("Ace");
    EXPECT_TRUE(shows(Language::get("ug1207", 4, 12)));
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_EQ(savedStep(), 14);

    server.next<protocol::ChangePlayerName>({.refusal = ReturnCode::NAME_TAKEN});
    fillIn("roleNameInput", "Quillwing");
    tap("roleOk");
    runFor(1);
    EXPECT_TRUE(shows(Language::get("er3")));
    EXPECT_EQ(savedStep(), 14) << "the window stays for another try";

    tap("roleOk");
    runFor(0.5);
    EXPECT_TRUE(shows(Language::get("ug1208")));
    runUntil("the last word", [this] { return !findAll("guideTipBox").empty(); });
    // The last word opens while the toast still shows: the toast stays in front of it and its secretary.
    const std::vector<Handle<AbstractAlter>> popUps = all<AbstractAlter>();
    ASSERT_FALSE(popUps.empty());
    EXPECT_TRUE(dynamic_cast<MUIAlter_singleLine*>(popUps.back().get())) << "the toast is drawn last";
    screenshot("guide/named_under_the_last_word");
    EXPECT_EQ(savedStep(), 16) << "the last step saves the guide as over at its start";
    closeTip("ug1221");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    runFor(1);
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(savedStep(), 0);
    EXPECT_TRUE(hasWindow("AllCampaignWindow"));
}

// A window opened while the veil was down, as while the name's tip closes, covers the campaign key: the guide leads
// back through its close key, where it pointed at the covered key and every tap met the window.
TEST_F(GuideClosing, AWindowOverTheCampaignKeyIsClosedThroughItsKeyAndTheGuideEnds) {
    playFromStep(15);
    runUntil("the last word", [this] { return !findAll("guideTipBox").empty(); });
    open(routes::Settings{});
    runFor(1);
    closeTip("ug1221");
    tapPointed(TGR_WINDOW_CLOSE_BUTTON);
    runFor(1);
    EXPECT_EQ(WindowManager::getLength(), 0);
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    runFor(1);
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(hasWindow("AllCampaignWindow"));
}

// The chapters, opened by a tap that the name's tip lets through, cover the campaign key with a close key of their own
// border: the guide pointed at the covered key with nothing to lead back through, and every tap met the chapters.
TEST_F(GuideClosing, TheChaptersOverTheCampaignKeyAreClosedThroughTheirKeyAndTheGuideEnds) {
    playFromStep(15);
    runUntil("the last word", [this] { return !findAll("guideTipBox").empty(); });
    open(routes::Campaign{});
    runFor(1);
    closeTip("ug1221");
    tapPointed(TGR_WINDOW_CLOSE_BUTTON);
    runFor(1);
    EXPECT_EQ(WindowManager::getLength(), 0);
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    runFor(1);
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(hasWindow("AllCampaignWindow"));
}

TEST_F(GuideClosing, ACommanderNamedAlreadyPassesTheNameStep) {
    playFromStep(14);
    log.expectError("GuideErr");
    onServer([](devserver::Context player) { devserver::Player{player}.profile().isChangeName = true; });
    loseConnectionAndLogInAgain();
    runUntil("the last word", [this] { return !findAll("guideTipBox").empty(); });
    EXPECT_TRUE(shows(Language::get("ug1221")));
    EXPECT_TRUE(all<CreatePlayerWindow>().empty());
}

TEST_F(GuideClosing, ANameWhoseAnswerTheLostConnectionTookPassesTheNameStepWithoutASecondRequest) {
    playFromStep(14);
    closeTip("ug1217");
    server.next<protocol::ChangePlayerName>({.delaySeconds = 5});
    name("Quillwing");
    log.expectError("GuideErr");
    loseConnectionAndLogInAgain();
    runUntil("the last word", [this] { return !findAll("guideTipBox").empty(); });
    EXPECT_TRUE(shows(Language::get("ug1221")));
    EXPECT_TRUE(all<CreatePlayerWindow>().empty());
    EXPECT_EQ(server.count<protocol::ChangePlayerName>(), 1);
    EXPECT_EQ(PlayerInstance::get().getPlayerName(), "Quillwing");
    EXPECT_EQ(savedStep(), 16);
}

}  // namespace
}  // namespace morvask::test
