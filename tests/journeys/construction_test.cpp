/*
 * Orders buildings and research through their windows, and checks both what the page shows and
 * what the server was asked. Tests start from a new player or from the grown city, sometimes with
 * its state changed on the server, then tap, let time pass and compare. Counts of requests prove
 * that a refused or outdated tap sent nothing, and a login in between proves that a result is the
 * server's and not just the client's.
 */
#include "base/string_utils.h"
#include "engine/widgets/list_view.h"
#include "game/buildings/building_requests.h"
#include "game/city/building_diamond_calculation.h"
#include "game/research/technologies_info_mgr.h"
#include "journeys/buildings_journey.h"
#include "protocol/research/research_messages.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/warehouse_routes.h"

namespace morvask::test {
namespace {

using namespace fixedBldLocation;

constexpr routes::Building kMint{gold, BuildingKind::Mint};
constexpr routes::Building kResearchList{study, BuildingKind::ResearchCentre, 2};

class ConstructionJourney : public BuildingsJourney {
protected:
    // Starts an order at both stores by command, without their pages, so that the next
    // construction finds no free queue. The stores have to stand already, as their buildings are
    // dereferenced.
    void fillBuildQueues() {
        for (const int location : {storeOne, storeTwo})
            run(UpgradeCommand{*BuildingsInfoMgr::get().getBuilding(location), false});
    }
    // Needs a running order at the location, since the order found is dereferenced unchecked. Read
    // it before the tap that ends the order.
    static double remainingAt(int location) {
        return BuildingsInfoMgr::get().checkBuildingUpgrade(location)->remainingSec();
    }
};

TEST_F(ConstructionJourney, ANewPlayerTapsTheCentreUpgradesItAndFinishesForFree) {
    play();
    const int level = player().getCenterBuildingLvl();
    walkTo("imgCenter");
    ASSERT_EQ(topWindow(), "BuildingWindow");
    act("upgrade");
    // The same button starts the order and then finishes it, here at once within the free time.
    EXPECT_EQ(textOf("upgrade"), "Free");
    const std::int64_t diamonds = player().getDiamond();
    act("upgrade");
    EXPECT_EQ(textOf("upgrade"), "Upgrade");
    EXPECT_TRUE(says("uc100", "Command Center", level + 1));
    // After a new login the level and the diamonds come from the server again.
    relogin();
    EXPECT_EQ(player().getCenterBuildingLvl(), level + 1);
    EXPECT_EQ(player().getDiamond(), diamonds);
}

TEST_F(ConstructionJourney, ANewPlayerBuildsAPlantOnTheFirstPlot) {
    play();
    walkTo("toOutSide");
    walkTo("slot101");
    act("plant1");
    act("construct");
    EXPECT_EQ(topWindow(), "");
    // Longer than the two seconds that a plant takes, so the next tap on the plot opens the
    // plant's page and not the chooser.
    runFor(5);
    walkTo("slot101");
    EXPECT_TRUE(says("uc100", "Iron Plant", 1));
}

TEST_F(ConstructionJourney, AnUpgradeIsCancelledSpedUpAndBoughtOutright) {
    playGrownCity();
    visit(kMint);
    act("upgrade");
    // While an order runs, this button cancels it and the upgrade button speeds it up; when idle,
    // it buys the level outright.
    act("immediate");
    EXPECT_TRUE(says("uc280"));
    confirm();
    EXPECT_EQ(buildOrders(), 0U);
    EXPECT_TRUE(findAll("remaining").empty());

    act("upgrade");
    std::int64_t diamonds = player().getDiamond();
    // Worked out before the tap, while the order still runs.
    const std::int64_t price = BuildingDiamondCalculation::FreeTimeGetSpeedFinishDiamond(remainingAt(gold));
    act("upgrade");
    confirm();
    EXPECT_EQ(player().getBuildingLvl(gold), kLevel + 1);
    // Time runs on between working out the price and paying it, so the two may differ by one
    // diamond.
    EXPECT_NEAR(diamonds - player().getDiamond(), price, 1);

    diamonds = player().getDiamond();
    const std::int64_t shown = std::stoll(textOf("priceTag"));
    act("immediate");
    tap("dontAskAgain");
    confirm();
    // An outright purchase has no clock running, so the price on the tag is met exactly.
    EXPECT_EQ(diamonds - player().getDiamond(), shown);
    relogin();
    // No confirm follows: the question was switched off before the login, and the choice outlives
    // it. The levels go from 14 to 15 by speed-up, then to 16 and 17 by purchase.
    act("immediate");
    EXPECT_TRUE(says("uc100", "Mint", kLevel + 3));
}

TEST_F(ConstructionJourney, TheSpeedUpTurnsFreeAndARefusedOneKeepsTheOrder) {
    playGrownCity();
    visit(kMint);
    act("upgrade");
    // Leaves about 190 seconds, which still cost 1 diamond; 11 seconds later about 179 are left
    // and the speed-up is free.
    skip(remainingAt(gold) - 190);
    EXPECT_EQ(trim(textOf("upgrade")), "1");
    runFor(11);
    EXPECT_EQ(textOf("upgrade"), "Free");

    server.next<protocol::SpeedUpgrade>({.refusal = ReturnCode{1}});
    act("upgrade");
    EXPECT_TRUE(says("uc21", 1));
    // The refused speed-up must not drop the order from the client's queue.
    EXPECT_EQ(buildOrders(), 1U);
}

TEST_F(ConstructionJourney, AQuestionAnsweredAfterTheOrderEndedSendsNothing) {
    playGrownCity();
    visit(kMint);
    // The first round leaves the question of cancelling open, the second that of speeding up. Each
    // time the order ends before the answer, so the level rises by itself, from 14 to 16 in all.
    for (const char* button : {"immediate", "upgrade"}) {
        act("upgrade");
        act(button);
        skip(remainingAt(gold) + 1);
        confirm();
    }
    EXPECT_TRUE(says("uc107"));
    EXPECT_EQ(server.count<protocol::CancelUpgrade>() + server.count<protocol::SpeedUpgrade>(), 0);
    EXPECT_EQ(player().getBuildingLvl(gold), kLevel + 2);
}

TEST_F(ConstructionJourney, MissingResourcesCostDiamondsAndMissingDiamondsOfferTheStore) {
    playGrownCity([](devserver::Player& player) { impoverish(player, 0); });
    visit(kMint);
    act("upgrade");
    EXPECT_TRUE(shows("short of resources"));
    confirm();
    EXPECT_TRUE(shows("are not enough"));
    act("uiCancelButton");
    // Without the diamonds to fill the gap the client stops by itself, and no request goes out.
    EXPECT_EQ(server.count<protocol::Upgrade>(), 0);

    given([](devserver::Player& player) { impoverish(player, 5000); });
    // Now the diamonds suffice, but the server refuses: nothing may be taken from the player until
    // an order is accepted.
    server.next<protocol::Upgrade>({.refusal = ReturnCode{17}});
    act("upgrade");
    confirm();
    EXPECT_TRUE(says("er17"));
    // Closes the message of the refusal, so that the next tap reaches the page.
    confirm();
    EXPECT_EQ(player().getDiamond(), 5000);
    act("upgrade");
    confirm();
    EXPECT_EQ(buildOrders(), 1U);
    EXPECT_LT(player().getDiamond(), 5000);
}

TEST_F(ConstructionJourney, ThePageFollowsItsBuildingThroughLoginsUpToTheTopLevel) {
    playGrownCity([](devserver::Player& player) { player.buildings().erase(gold); });
    visit(kMint);
    // A building not yet built can't be bought outright.
    EXPECT_TRUE(findAll("immediate").empty());
    act("upgrade");
    // A second tap right after the first must not turn into a speed-up.
    act("upgrade");
    EXPECT_EQ(server.count<protocol::SpeedUpgrade>(), 0);
    relogin();
    EXPECT_TRUE(says("uc100", "Mint", 1));

    given([](devserver::Player& player) { player.buildings().at(gold).level = 60; });
    EXPECT_TRUE(says("uc100", "Mint", 60));
    EXPECT_TRUE(findAll("upgrade").empty());

    // Level with the centre at 20, the mint can't go higher until the centre does, and the page
    // leads there instead.
    given([](devserver::Player& player) { player.buildings().at(gold).level = kCentreLevel; });
    EXPECT_TRUE(find("upgrade")->getIsGray());
    act("immediate");
    confirm();
    EXPECT_TRUE(says("uc100", "Command Center", kCentreLevel));
    // The centre's page takes the place of the mint's rather than lying on top of it.
    EXPECT_EQ(WindowManager::getLength(), 1);
}

TEST_F(ConstructionJourney, ABuildingNotYetBuiltIsDescribedByItsFirstLevel) {
    struct Case {
        routes::Building route;
        const char* description;
    };
    const Case cases[] = {{kMint, "Yields 60 gold an hour and stores 10.5K."},
                          {{study, BuildingKind::ResearchCentre}, "Each level adds 5% research speed."}};
    // Both buildings are taken away before any page opens, so that each page describes level 1.
    playGrownCity([&](devserver::Player& player) {
        for (const Case& c : cases) player.buildings().erase(c.route.location);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        visit(c.route);
        EXPECT_TRUE(shows(c.description));
        leave();
    }
}

TEST_F(ConstructionJourney, OnlyThePlantThatAskedIsBuiltWhenAQueueFrees) {
    playGrownCity();
    fillBuildQueues();
    visit(routes::ResourceChooser{kPlot});
    act(in("plant1", "fold"));
    act("plant2");
    // Of the construct buttons shown, the last belongs to plant2, which is the oil plant expected
    // below.
    act(findAll("construct").back());
    EXPECT_EQ(server.count<protocol::Construct>(), 0);
    act("speedUpButton");
    runFor(1);
    // Exactly one: the other row must not react to the freed queue as well.
    EXPECT_EQ(server.count<protocol::Construct>(), 1);
    EXPECT_EQ(player().getBuildingSid(kPlot), BuildingKind::OilPlant);
    EXPECT_EQ(topWindow(), "");
}

TEST_F(ConstructionJourney, ALateConstructionClosesTheChooserAndNotTheWindowAboveIt) {
    playGrownCity();
    visit(routes::ResourceChooser{kPlot});
    act("plant1");
    // The reply comes while the warehouse is already on top, as visit waits 3 seconds.
    server.next<protocol::Construct>({.delaySeconds = 2});
    act("construct");
    visit(routes::Warehouse{});
    EXPECT_EQ(player().getBuildingSid(kPlot), BuildingKind::SteelPlant);
    EXPECT_EQ(topWindow(), "WarehousestorageWindow");
    leave();
    runFor(1);
    // The chooser closed beneath the warehouse, so nothing is left once that is gone.
    EXPECT_EQ(topWindow(), "");
}

TEST_F(ConstructionJourney, IdleDurationsShowTheirUsualTimeStruckThroughWhileRapidDevelopmentRuns) {
    playGrownCity();
    visit(kMint);
    EXPECT_TRUE(findAll("usualDuration").empty());
    const std::string usual = textOf("duration");
    openRapidDevelopment();
    EXPECT_NE(textOf("duration"), usual);
    EXPECT_TRUE(shows(textOf("usualDuration")));
    // Gives the mint a running order, whose remaining time is shown without a usual one in the
    // warehouse below.
    act("upgrade");
    leave();

    visit(kResearchList);
    EXPECT_TRUE(find("research2")->findChild("usualDuration"));
    act(in("research2", "Button_upgrade"));
    EXPECT_FALSE(find("research2")->findChild("usualDuration"));
    leave();

    visit(routes::Warehouse{3});
    EXPECT_FALSE(find(fmt::format("building{}", gold))->findChild("usualDuration"));
    EXPECT_TRUE(find(fmt::format("building{}", storeOne))->findChild("usualDuration"));
    leave();

    // A plant is built in two seconds, which the reduction leaves at two: nothing to strike through.
    visit(routes::ResourceChooser{kPlot});
    // Shows that the plants are listed, as the next check would also pass on an empty page.
    EXPECT_FALSE(findAll("fold").empty());
    EXPECT_TRUE(findAll("usualDuration").empty());
}

TEST_F(ConstructionJourney, AResearchThatEndsWhileItsRowIsShownReturnsItToIdleWithTheEffect) {
    playGrownCity();
    visit(kResearchList);
    act(in("research2", "Button_upgrade"));
    EXPECT_TRUE(says("uc25", "Iron Output", 0, 1));
    skip(TechnologiesInfoMgr::get().getItem(2)->remainingSec());
    runFor(1);
    EXPECT_TRUE(find("research2")->findChild("upGradeEff"));
    EXPECT_TRUE(says("uc24", "Iron Output", 1));
    EXPECT_FALSE(in("research2", "priceTag")->isVisible());
}

TEST_F(ConstructionJourney, AResearchIsCancelledSpedUpFinishedFreeAndWaitedFor) {
    static constexpr int kSid = 2;
    const auto level = [] { return TechnologiesInfoMgr::get().getTechLevel(kSid); };
    const auto remaining = [] { return TechnologiesInfoMgr::get().getItem(kSid)->remainingSec(); };
    // Looks the button up anew at each tap, so no handle is kept to a button that the row has
    // since replaced.
    const auto push = [this](std::string_view button) { act(in("research2", button)); };
    playGrownCity([](devserver::Player& player) { player.city().technologiesInfo.infos.levels[kSid] = 10; });
    walkTo("imgStudy");
    act("tab2");

    push("Button_upgrade");
    // One research runs already, so a second is answered with a message.
    act(in("research101", "Button_upgrade"));
    EXPECT_TRUE(says("uc328"));
    act("uiCloseButton");
    push("Button_info");
    confirm();
    EXPECT_TRUE(TechnologiesInfoMgr::get().getQueue().empty());

    push("Button_upgrade");
    push("Button_upgrade");
    confirm();
    EXPECT_EQ(level(), 11);

    push("Button_upgrade");
    // With 100 seconds left the speed-up is free, and no question is asked.
    skip(remaining() - 100);
    const std::int64_t diamonds = player().getDiamond();
    push("Button_upgrade");
    EXPECT_EQ(level(), 12);
    EXPECT_EQ(player().getDiamond(), diamonds);

    push("Button_upgrade");
    push("Button_info");
    skip(remaining() + 1);
    confirm();
    // The one request is from the cancelling above; this late answer sends none, and the research
    // ends at level 13.
    EXPECT_EQ(server.count<protocol::CancelLevelUpTechnology>(), 1);
    EXPECT_TRUE(says("uc24", "Iron Output", 13));
}

TEST_F(ConstructionJourney, TheResearchListSaysWhatHoldsEachRowAndListsItOnceAfterALogin) {
    playGrownCity([](devserver::Player& player) {
        player.buildings().at(study).level = 5;
        player.profile().reputationLevel = 8;
        player.profile().gems = 0;
        player.city().technologiesInfo.infos.levels = {{2, 5}, {3, 8}, {4, 60}, {6, 4}};
    });
    open(kResearchList);
    // The login comes while the list is still filling, which could otherwise list rows twice.
    runFor(0.5);
    relogin();
    runFor(3);
    EXPECT_EQ(findAll("research101").size(), 1U);
    EXPECT_EQ(find<ListView>("listView")->getItemCount(), 17);

    EXPECT_EQ(textOf(in("research1", "duration")), "Needs Research Center Lv.14");
    EXPECT_EQ(textOf(in("research3", "duration")), "Needs reputation Lv.9");
    EXPECT_FALSE(in("research4", "Button_upgrade")->isVisible());
    act(in("research2", "Button_upgrade"));
    EXPECT_TRUE(says("uc333"));
    // The client refuses this research by itself.
    EXPECT_EQ(server.count<protocol::LevelUpTechnology>(), 0);

    // Only the server checks the diamonds of a research's speed-up.
    act(in("research6", "Button_upgrade"));
    act(in("research6", "Button_upgrade"));
    confirm();
    EXPECT_TRUE(says("er7"));
    EXPECT_EQ(TechnologiesInfoMgr::get().getTechLevel(6), 4);
}

}  // namespace
}  // namespace morvask::test
