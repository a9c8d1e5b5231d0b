/*
 * Plays the home page with the whole client against a development server and reads its bars back
 * by node name. A test starts the client with `play`, then alters the player: `change` lets the
 * client learn from pushes alone, while `given` adds a silent re-login. Marches from `showMarch`
 * are put straight into the client's own queue and never reach the server. `routeOf` binds a route
 * so that a tap is recorded and its window stays shut, so a test that needs the real windows must
 * not call it first.
 */
#include "base/calendar.h"
#include "devserver/mail/mailbox.h"
#include "engine/nodes/progress_timer.h"
#include "game/activities/activity_manager.h"
#include "game/buildings/building_requests.h"
#include "game/mail/mail_requests.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/production/production_requests.h"
#include "game/research/research_requests.h"
#include "game/states/set_states.h"
#include "game/world/army_task_queue_manager.h"
#include "home_journey.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/rank/rank_messages.h"
#include "protocol/world/march_messages.h"
#include "rules/world/march_rules.h"
#include "screens/common/home_page_link.h"
#include "screens/common/popups/medal_award_pop_window.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/common/routes/world_routes.h"
#include "support/city_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using devserver::Player;
namespace at = fixedBldLocation;

// Handed to `given` as it stands, or called inside another change. Later expectations rest on its
// numbers: level 38 reads "LV.38", VIP level 10 needs two digit nodes, and the research centre
// brings the "tech" shortcut.
void makeVeteran(Player& player) {
    CityTest::enrich(player);
    player.profile().level = 38;
    player.profile().vipLevel = 10;
    // Twelve capital Ws, a wide letter, so the name takes far more room than most names of that
    // length.
    player.profile().name = "WWWWWWWWWWWW";
    CityTest::build(player, at::center, BuildingKind::CommandCentre, 20);
    CityTest::build(player, at::study, BuildingKind::ResearchCentre, 8);
    player.addProps(propSid::kCommandBook, 3);
    player.addProps(propSid::kSkillChip, 3);
}

class HomeBarsJourney : public HomeJourney {
protected:
    // Tells a countdown from a counter by length alone: "00:09:58" has eight characters, "1/2" has
    // three. The digits themselves are not looked at.
    bool countsDown(const char* button) { return textOf(button).size() == std::string_view{"00:00:00"}.size(); }
    // World y grows upwards, so this turns a node's top edge into its distance from the top of the
    // screen: at a height of 960, a top at 900 gives 60. A greater depth is lower on the screen.
    double depthOf(const char* button) { return visibleSize().height - find(button)->getWorldBox().top(); }
    // The result is dereferenced unchecked, so the location must already hold a building in the
    // client's copy of the city.
    static const BuildingInfo& building(int location) { return *BuildingsInfoMgr::get().getBuilding(location); }

    // The end is set by the server's clock, `seconds` from now. The closing `sync` lets the push
    // arrive before the caller looks at the bars.
    void warnOfAttack(Seconds seconds) {
        onServer([&](devserver::Context player) {
            player.push(
                protocol::AddWarningPush{{.sourceId = PlayerId{5}, .qid = 1, .endTimeSec = player.now() + seconds}});
        });
        sync();
    }

    /// A march that the server does not know of, so that it stays as it is.
    static protocol::March showMarch(MarchStatus status, Seconds endsIn) {
        // The id is 1 each time, so a march still shown has to be removed by that id before
        // another is added.
        ArmyTaskQueueItem march{{.id = 1, .status = status, .resourceEfficiency = 10}};
        // Counted from the client's synchronised clock, as no server sets this time. With `endsIn`
        // 0 the march is due at once.
        march.endTimeSec = static_cast<Seconds>(TimeUtils::getSyncSeconds()) + endsIn;
        march.armyExpeditionAircrafts[0] = protocol::AircraftSlot{1, 100};
        ArmyTaskQueueManager::get().addItem2(march);
        return march;
    }
};

// One veteran on the server is viewed by a fresh client per language and screen height. Each round
// adds a warning, a march and a chat line, so the bars are at their fullest when the draw calls
// are counted.
TEST_F(HomeBarsJourney, TheBarsFitEveryLanguageAndBothScreens) {
    play();
    screenshot("home/new_player");
    EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40);
    given(makeVeteran);
    for (const auto& [locale, screen] :
         {std::pair{"en_GB", kShortScreen}, {"zh_CN", kTallScreen}, {"zh_TW", kShortScreen}}) {
        // The client is stopped before its locale and data folder change. Emptying the folder
        // keeps anything the last round stored on the device out of the next one.
        stop();
        device.locale = locale;
        std::filesystem::remove_all(dataFolder.path());
        play(screen);
        warnOfAttack(600);
        showMarch(MarchStatus::Outbound, 300);
        server.push(playerId(),
                    protocol::WorldChatPush{{{{.id = 900,
                                               .sourceId = PlayerId{7},
                                               .sourceName = "Kestrel",
                                               .content = "Anyone for the oil field at 210, 344? 一起来"}}}});
        runFor(2);
        screenshot(fmt::format("home/veteran_{}", locale));
        EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40);
        // Both values are heights from the bottom, so greater means higher: the march, last in the
        // stack that grows downwards, must end above the switch button.
        EXPECT_GT(find("armyTask")->convertToWorldSpace({}).y, find("uiSwitchBtn")->getWorldBox().top());
    }
    // Flings the button list 400 to the left, so that the screenshot shows its far end.
    fling("uiBottomButtonList", {-400, 0});
    HomePageLink::get().switchViewToOutSide();
    runFor(2);
    screenshot("home/outside");
}

// Each `routeOf` binds a fresh handler and taps once, so an empty result means that this very tap
// opened no such route.
TEST_F(HomeBarsJourney, EveryButtonOpensItsWindow) {
    play();
    EXPECT_TRUE(routeOf<routes::Campaign>("uiChapterBtn"));
    // Tab 1 goes with no march under way; the marches' test below expects tab 2 once there is one.
    EXPECT_EQ(routeOf<routes::Army>("uiDefenceArmyBtn").value().tab, 1);
    EXPECT_TRUE(routeOf<routes::PlayerInfo>("uiRoleBtn"));
    auto& sales = ActivityManager::get();
    // Neither sale, then each alone: either one is enough to flag the shop.
    for (const auto& [first, second] : {std::pair{false, false}, {true, false}, {false, true}}) {
        sales.timeLimitBuyInfo.setOpenValue(first);
        sales.timeLimitBuyInfo2.setOpenValue(second);
        EXPECT_EQ(routeOf<routes::Bag>("uiBagAndShopBtn").value().hasTimeLimitedShop, first || second);
    }
    EXPECT_TRUE(routeOf<routes::Mail>("uiEMailBtn"));
    EXPECT_TRUE(routeOf<routes::Rank>("uiRankBtn"));
    EXPECT_TRUE(routeOf<routes::Help>("uiHelpBtn"));
    EXPECT_TRUE(routeOf<routes::Settings>("uiSetBtn"));
    EXPECT_TRUE(routeOf<routes::Chat>("uiChatBtn"));
    EXPECT_TRUE(routeOf<routes::Chat>("uiChatTextContainer"));
    EXPECT_TRUE(routeOf<routes::PlayerInfo>("panelHead"));
    EXPECT_TRUE(routeOf<routes::Store>("imgVip"));
    EXPECT_EQ(routeOf<routes::Warehouse>("resourcePanel").value().tab, 1);
    EXPECT_TRUE(routeOf<routes::JoinAllianceOffer>("joinAlliance"));
    EXPECT_TRUE(routeOf<routes::Vip>("vip"));
    EXPECT_TRUE(routeOf<routes::Tasks>("task"));
    EXPECT_TRUE(routeOf<routes::Activities>("activity"));
    EXPECT_EQ(routeOf<routes::Warehouse>("battleBuff").value().tab, 2);
    EXPECT_EQ(routeOf<routes::Warehouse>("bld").value().tab, 3);

    // A new player's level is too low for accessories: the tap opens no route and shows a text
    // instead. At level 10 the same button leads on.
    EXPECT_FALSE(routeOf<routes::AccessorySystem>("uiPartBtn"));
    EXPECT_TRUE(shows(Language::get("uy199")));
    // Taken before the level changes, because the draw then takes the gift's place and pushes it
    // down by the gift's own height: a gift at 300 that is 80 high moves to 380.
    const double giftDepth = depthOf("gift");
    change([](Player& player) {
        player.profile().level = 10;
        player.pushLevel();
    });
    EXPECT_TRUE(routeOf<routes::AccessorySystem>("uiPartBtn"));
    EXPECT_TRUE(routeOf<routes::AccessoryDraw>("partLottery"));
    EXPECT_DOUBLE_EQ(depthOf("partLottery"), giftDepth) << "the draw comes below the activities";
    EXPECT_DOUBLE_EQ(depthOf("gift"), giftDepth + find("gift")->getHeight());

    // The refusal meets the next rank request only. The ranking opens on the server's answer, so
    // this tap gives no route, though the same button did above.
    server.next<protocol::SendRank>({.refusal = ReturnCode::NOT_FOUND});
    EXPECT_FALSE(routeOf<routes::Rank>("uiRankBtn"));
}

// No route is bound by the test itself, so taps have their real effect. After each one the island
// must still follow a drag exactly, which a window, pop-up or input mask left behind would
// prevent.
TEST_F(HomeBarsJourney, NoButtonLeavesTheScreenStuckWhetherItsRouteIsBoundOrNot) {
    play();
    given(makeVeteran);
    const Handle<Node> island = find("paneMiddleContainer");
    // The sign flips before each drag: -60, then 60, and so on. The island thus returns to its
    // start after every second button and does not drift towards the edge of its range.
    double way = 60;
    for (const char* button : {"uiChapterBtn",  "uiDefenceArmyBtn",
                               "uiRoleBtn",     "uiBagAndShopBtn",
                               "uiPartBtn",     "uiEMailBtn",
                               "uiRankBtn",     "uiHelpBtn",
                               "uiSetBtn",      "uiChatBtn",
                               "panelHead",     "imgVip",
                               "resourcePanel", "joinAlliance",
                               "vip",           "task",
                               "activity",      "partLottery",
                               "battleBuff",    "tech",
                               "plane",         "bld",
                               "secretHead"}) {
        tap(button);
        runFor(1.5);
        if (WindowManager::getLength() > 0) tap("closeButton");
        for (const auto& popUp : all<AbstractAlter>()) popUp->hide();
        runFor(1);
        const double before = island->getPosition().x;
        way = -way;
        drag(visibleSize().centre(), {way, 0});
        // An assertion that ends the test, as taps on a screen already stuck would say nothing
        // about the buttons after it.
        ASSERT_NEAR(island->getPosition().x, before + way, 0.01) << button;
    }
}

// Covers both ways in which the bar learns of a change: by the pushes named in `change`, and by
// the re-login in `given`, where nothing is pushed by hand.
TEST_F(HomeBarsJourney, TheTopBarFollowsPushesAndASilentLogin) {
    play();
    const PlayerInstance& mirror = PlayerInstance::get();
    // The warehouse must reach the client first, because the amounts below are worked out from the
    // capacities in the client's copy.
    given([](Player& player) { CityTest::build(player, at::storeOne, BuildingKind::Warehouse, 1); });
    change([&](Player& player) {
        player.profile().gems = 1'234'567;
        // One amount on each side of the limits: 100 below the protected capacity stays white,
        // exactly at it turns orange, and exactly at the maximum turns red with a full bar.
        player.resources().money = mirror.getProtectedCapacity() - 100;
        player.resources().steel = mirror.getProtectedCapacity();
        player.resources().oil = mirror.getMaxResourceCapacity(ResourceId::Oil);
        player.pushDiamonds();
        player.pushResources();
    });
    EXPECT_EQ(textOf("diamondNum"), "1234567");
    EXPECT_EQ(find("labelGoldNum")->getColor(), Color(255, 255, 255));
    EXPECT_EQ(find("labelSteelNum")->getColor(), Color(255, 153, 0));
    EXPECT_EQ(find("labelOilNum")->getColor(), Color(255, 0, 0));
    EXPECT_EQ(find<ProgressTimer>("barOil")->getPercentage(), 100);
    // The medal's button starts at level 15: at 14 it is absent, at 15 it is there. A re-login at
    // level 1 takes it away again.
    for (const int level : {14, 15}) {
        change([&](Player& player) {
            player.profile().level = level;
            player.pushLevel();
        });
        EXPECT_EQ(has("rewardMedal"), level == 15) << level;
    }
    given([](Player& player) { player.profile().level = 1; });
    EXPECT_FALSE(has("rewardMedal"));
    change([](Player& player) {
        player.spendProps(propSid::kCommandBook, player.propCount(propSid::kCommandBook));
        player.pushProp(propSid::kCommandBook);
    });
    EXPECT_TRUE(find("imgPlayerHead")->getChildren().empty());

    given([](Player& player) {
        makeVeteran(player);
        // Marks the award for joining an alliance as taken, which removes the button that a
        // veteran would otherwise still have.
        player.states().set(StateKey::JoinAllianceAward, 1);
    });
    EXPECT_EQ(textOf("labelLvl"), "LV.38");
    EXPECT_EQ(textOf("labelGoldNum"), "100M");
    EXPECT_FALSE(find("imgPlayerHead")->getChildren().empty());
    EXPECT_TRUE(isTagged("uiRoleBtn"));
    // VIP level 10 is drawn digit by digit, the 0 as a child of the 1.
    EXPECT_TRUE(find("vipNum1")->findChild("vipNum0"));
    EXPECT_TRUE(has("rewardMedal"));
    EXPECT_FALSE(has("joinAlliance"));
    EXPECT_FALSE(has("share"));

    tap("rewardMedal");
    runFor(1);
    EXPECT_EQ(all<MedalAwardPopWindow>().size(), 1);
    // Marking the award as taken today hides the button at once, without a push or a login.
    SetStates::get().getMedalAward.markToday();
    EXPECT_FALSE(has("rewardMedal"));
}

// A shortcut shows "busy/total" while a queue is free, and the time left once all are taken.
TEST_F(HomeBarsJourney, TheQueueShortcutsCountAndCountDown) {
    play();
    EXPECT_FALSE(has("tech"));
    // The depth without the research shortcut. Its arrival below the buffs moves the building
    // shortcut down by one row of 72.
    const double depth = depthOf("bld");
    given([](Player& player) {
        CityTest::enrich(player);
        CityTest::build(player, at::center, BuildingKind::CommandCentre, 16);
        CityTest::build(player, at::study, BuildingKind::ResearchCentre, 14);
    });
    EXPECT_DOUBLE_EQ(depthOf("tech"), depthOf("battleBuff") + 72);
    EXPECT_DOUBLE_EQ(depthOf("bld"), depth + 72);
    const auto research = routeOf<routes::Building>("tech").value();
    EXPECT_EQ(std::pair(research.location, research.tab), std::pair(at::study, 2));

    run(UpgradeCommand{building(at::center), false});
    EXPECT_EQ(textOf("bld"), "1/2");
    run(UpgradeCommand{building(at::study), false});
    EXPECT_TRUE(countsDown("bld"));
    const std::string before = textOf("bld");
    runFor(2);
    // Comparing as text works because the fields have a fixed width with leading zeros: "00:09:59"
    // sorts before "00:10:01".
    EXPECT_LT(textOf("bld"), before);
    run(CancleUpgradeCommand{*BuildingsInfoMgr::get().checkBuildingUpgrade(at::study)});
    EXPECT_EQ(textOf("bld"), "1/2");
    // A day is long enough for the one upgrade still running to end, which frees both queues.
    skip(kSecondsPerDay);
    EXPECT_EQ(textOf("bld"), "0/2");
    run(UpgradeCommand{building(at::center), false});
    run(CancleUpgradeCommand{*BuildingsInfoMgr::get().checkBuildingUpgrade(at::center)});
    EXPECT_EQ(textOf("bld"), "0/2") << "with no other upgrade to correct it";

    // Counted while research is idle, when the reminder's glow is still among the children;
    // starting research must remove exactly that one.
    const auto idleParts = find("tech")->getChildren().size();
    ASSERT_EQ(run(LevelUpTechnologyCommand{1, false}).state, ReturnCode::SUCCESS);
    runFor(0.5);
    EXPECT_TRUE(countsDown("tech"));
    EXPECT_EQ(find("tech")->getChildren().size(), idleParts - 1) << "the reminder's glow goes";
    run(CancelLevelUpTechnologyCommand{*TechnologiesInfoMgr::get().getItem(1)});
    EXPECT_EQ(textOf("tech"), "0/1");

    // Four buffs are set, yet the two counters come to three, so not each buff is counted. They
    // last 60 seconds, and the skip after a second's run goes past their end.
    change([](Player& player) {
        for (const int sid : {1, 5, buffSid::kShield, buffSid::kFirstCityLook}) player.extendBuff(sid, 60);
    });
    runFor(1);
    EXPECT_EQ(textOf("resourceBuff"), "2/5");
    EXPECT_EQ(textOf("battleBuff"), "1/8");
    skip(60);
    EXPECT_EQ(textOf("resourceBuff"), "0/5");

    // The first tap folds the shortcuts away and the second brings them back, at the depth they
    // had before.
    tap("mainBtn");
    runFor(0.5);
    EXPECT_TRUE(findAll("bld").empty());
    tap("mainBtn");
    runFor(0.5);
    EXPECT_DOUBLE_EQ(depthOf("bld"), depth + 72);
}

// Follows the shortcut through three states: the only hangar busy, a second one built and free,
// and both free, when it leads to the first again.
TEST_F(HomeBarsJourney, TheProductionShortcutLeadsToAHangarWithRoomBuiltOrNot) {
    play();
    given(CityTest::enrich);
    const auto order = run(RecruitCommand{1, building(at::planeOne).id, 10});
    ASSERT_EQ(order.state, ReturnCode::SUCCESS);
    runFor(1);
    EXPECT_TRUE(countsDown("plane"));
    const auto hangar = routeOf<routes::AircraftFactory>("plane").value();
    // The first hangar is full: the second opens, to be built.
    EXPECT_EQ(std::pair(hangar.location, hangar.tab), std::pair(at::planeTwo, 2));

    given([](Player& player) { CityTest::build(player, at::planeTwo, BuildingKind::Hangar, 1); });
    EXPECT_EQ(textOf("plane"), "1/2");
    EXPECT_EQ(routeOf<routes::AircraftFactory>("plane").value().location, at::planeTwo);
    // Takes the first order in the queue, which is the one placed above, so the recruiting must
    // have succeeded.
    run(CancleRecruitCommand{AircraftProduceQueueMgr::get().getQueueItems().begin()->first});
    EXPECT_EQ(textOf("plane"), "0/2");
    EXPECT_EQ(routeOf<routes::AircraftFactory>("plane").value().location, at::planeOne);
}

TEST_F(HomeBarsJourney, WarningsAndMarchesStackBelowTheGift) {
    play();
    // 3,726 seconds are 1 hour, 2 minutes and 6 seconds. The last digit is left out of the
    // comparison because time has run on by the time it is read.
    showMarch(MarchStatus::Outbound, 3'726);
    runFor(1);
    EXPECT_TRUE(textOf("armyTask").starts_with("01:02:0"));
    EXPECT_TRUE(isTagged("uiDefenceArmyBtn"));
    EXPECT_EQ(routeOf<routes::Army>("uiDefenceArmyBtn").value().tab, 2);
    const double belowGift = depthOf("armyTask");

    // The warning takes the place right below the gift and moves the march down. It lasts 5
    // seconds, so skipping 6 removes it and the march moves back up.
    warnOfAttack(5);
    EXPECT_EQ(depthOf("warnTag"), belowGift);
    EXPECT_GT(depthOf("armyTask"), belowGift);
    EXPECT_TRUE(routeOf<routes::Warnings>("warnTag"));
    skip(6);
    EXPECT_FALSE(has("warnTag"));
    EXPECT_EQ(depthOf("armyTask"), belowGift);

    // The next march bears the same id, so the old one goes first.
    ArmyTaskQueueManager::get().removeItem(1);
    const double toFill = stationTime(showMarch(MarchStatus::Stationed, 0));
    runFor(1);
    EXPECT_EQ(textOf("armyTask"), "1%");
    skip(toFill / 2);
    EXPECT_EQ(textOf("armyTask"), "50%");
    // By now about one and a half times the filling time has passed, so this also shows that the
    // share stops at 100%.
    skip(toFill);
    EXPECT_EQ(textOf("armyTask"), "100%");

    // The login brings the server's own list of marches, which has none, so the one that only the
    // client knew of goes.
    relogin();
    EXPECT_FALSE(has("armyTask"));
    EXPECT_FALSE(isTagged("uiDefenceArmyBtn"));
}

TEST_F(HomeBarsJourney, RedDotsShowWhatWaits) {
    play();
    EXPECT_TRUE(isTagged("uiEMailBtn"));
    // Empties the mailbox on the server without a push, so a new start is needed for the client to
    // see it. The letter sent afterwards needs only a `sync`.
    onServer([](devserver::Context player) { player.state<devserver::Mailbox>().boxes = {}; });
    play();
    EXPECT_FALSE(isTagged("uiEMailBtn"));
    onServer([](devserver::Context player) { devserver::sendLetter(player, {.title = "Hello"}); });
    sync();
    EXPECT_TRUE(isTagged("uiEMailBtn"));

    EXPECT_TRUE(isTagged("task"));
    EXPECT_TRUE(isTagged("activity"));
}

TEST_F(HomeBarsJourney, TheTickerShowsTheLastLineAsItWasWritten) {
    using namespace protocol;
    play();
    // Takes any kind of chat push, sends it to the player and gives the ticker's text once it has
    // arrived.
    const auto shownAfter = [this](const auto& push) {
        server.push(playerId(), push);
        sync();
        return textOf("uiChatTextContainer");
    };
    // Markup in the name and the text must show letter by letter: the tags stay, "&amp;" is not
    // decoded, and only the line break becomes a space.
    ChatMessage line{
        .id = 900, .sourceId = PlayerId{7}, .sourceName = "<br/>Ace", .content = "<img src='x.png'/>#1\n&amp;"};
    EXPECT_EQ(shownAfter(WorldChatPush{{{line}}}), "<br/>Ace: <img src='x.png'/>#1 &amp;");
    line.sourceName = "Ace";
    line.content = "psst";
    EXPECT_EQ(shownAfter(PrivateChatPush{line}), "From Ace: psst");

    // For a report the content holds the other side's name and the result chooses the wording, so
    // "Rook" with a lost defence reads "attacked by Rook".
    line.contentType = ChatContentType::Report;
    line.battleResult = FightMailInfo::kDefenceLost;
    line.content = "Rook";
    EXPECT_EQ(shownAfter(GroupChatPush{{{line}}}), "Ace: Report: attacked by Rook");
    // With no sender's name the line is put down to "System".
    EXPECT_EQ(shownAfter(WorldChatPush{{{{.id = 901, .content = "Back soon"}}}}), "System: Back soon");
}

}  // namespace
}  // namespace morvask::test
