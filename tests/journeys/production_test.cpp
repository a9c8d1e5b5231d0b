/*
 * Plays aircraft production through the game's own screens, from placing an order to having the
 * aircraft. Each test starts a grown city, often with a player whose means or buildings it has set
 * first, then taps its way through and compares what the screen shows with the aircraft owned and
 * the messages counted at the server. Time is skipped rather than waited for, and steps build on
 * the ones before them, so their order within a test matters.
 */
#include "game/production/aircraft_produce_queue_mgr.h"
#include "journeys/buildings_journey.h"
#include "protocol/production/production_messages.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/common/routes/aircraft_factory_routes.h"

namespace morvask::test {
namespace {

using namespace fixedBldLocation;

constexpr routes::AircraftFactory kHangar{planeOne, 2};

class ProductionJourney : public BuildingsJourney {
protected:
    // Empties all resources before adding the price, so that exactly this many of aircraft 1, and
    // no more, can be paid for.
    static void afford(devserver::Player& player, int count) {
        player.resources() = {};
        player.addResources(Aircraft_temp.at(1).upResourceCosts * count);
    }
    static std::int64_t owned(int sid) { return player().getAircraftNumBySid(sid); }
    int count() const { return std::stoi(textOf("count")); }
};

TEST_F(ProductionJourney, AnOrderIsPlacedCancelledSpedUpAndWaitedFor) {
    playGrownCity();
    const std::int64_t before = owned(1);
    walkTo("imgPlaneOne");
    act("tab2");
    act("aircraft1");
    act("produce");
    EXPECT_TRUE(shows("Banshee I X100"));
    act("tab2");
    act("produce");
    EXPECT_TRUE(says("uc331"));
    act("uiCloseButton");

    act("tab3");
    act("cancelOrder");
    confirm();
    EXPECT_TRUE(findAll("order").empty());

    // One step below the 100 of the first order, so each of these orders brings 99 aircraft.
    const auto order = [this] {
        act("tab2");
        tap("minus");
        act("produce");
    };
    order();
    act("speedUpOrder");
    confirm();
    EXPECT_EQ(owned(1), before + 99);
    EXPECT_TRUE(findAll("order").empty());

    order();
    act("speedUpOrder");
    // The order runs out while the confirmation is still open. Confirming then must send no second
    // speed-up, and the 99 aircraft must arrive once only.
    skip(24 * 3600);
    confirm();
    EXPECT_EQ(server.count<protocol::SpeedRecruit>(), 1);
    EXPECT_EQ(owned(1), before + 2 * 99);
    EXPECT_TRUE(findAll("order").empty());
}

TEST_F(ProductionJourney, TheCountStepsByExactlyOneWithinWhatThePlayerCanPay) {
    playGrownCity([](devserver::Player& player) { afford(player, 0); });
    visit(kHangar);
    act("aircraft1");
    EXPECT_EQ(count(), 0);
    act("produce");
    EXPECT_EQ(server.count<protocol::Recruit>(), 0);

    // The means change while the screen is open, and the count must follow without a new visit.
    given([](devserver::Player& player) { afford(player, 1); });
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(findAll("totalTime").empty());

    given([](devserver::Player& player) { afford(player, 50); });
    for (int expected = 50; expected > 1; --expected) {
        ASSERT_EQ(count(), expected);
        tap("minus");
    }
    // The loop has left the count at 1, so holding the button must add four steps.
    hold("plus", 1.2);
    EXPECT_EQ(count(), 5);
    drag("sliderKnob", {400, 0});
    EXPECT_EQ(count(), 50);
    drag("sliderKnob", {-400, 0});
    EXPECT_EQ(count(), 1);
}

TEST_F(ProductionJourney, TimesFollowTheRapidDevelopmentActivity) {
    playGrownCity();
    visit(kHangar);
    act("aircraft1");
    const std::string usual = textOf("totalTime");
    EXPECT_TRUE(findAll("usualDuration").empty());
    openRapidDevelopment();
    EXPECT_NE(textOf("totalTime"), usual);
    EXPECT_TRUE(find("aircraft1")->findChild("usualDuration"));
    EXPECT_FALSE(find("aircraft20")->findChild("usualDuration"));
}

TEST_F(ProductionJourney, AircraftAreBoughtAtOnceUnlessDiamondsAreShort) {
    playGrownCity([](devserver::Player& player) { impoverish(player, 20); });
    const std::int64_t before = owned(1);
    visit(kHangar);
    act("aircraft1");
    act("produceAtOnce");
    tap("plus");
    act("buyAircraft");
    EXPECT_TRUE(findAll("buyAircraft").empty());
    EXPECT_TRUE(textOf("aircraft1").find(fmt::format("Owned: {}", before + 2)) != std::string::npos);

    act("produceAtOnce");
    drag("sliderKnob", {380, 0});
    act("buyAircraft");
    EXPECT_TRUE(shows("are not enough"));
    // Still the one message from the first purchase: the one that is too dear is never sent.
    EXPECT_EQ(server.count<protocol::GemsRecruit>(), 1);
}

TEST_F(ProductionJourney, TheModifyFactoryOpensItsTabsOnceBuiltAndRefitsTheTierBelow) {
    playGrownCity([](devserver::Player& player) {
        player.buildings().at(kRefitFactory).level = 0;
        player.city().aircraftBox.idle.of(1) = 7;
    });
    visit(routes::AircraftFactory{kRefitFactory});
    EXPECT_TRUE(findAll("tab2").empty());
    act("upgrade");
    act("upgrade");
    act("tab2");
    runFor(2);
    EXPECT_TRUE(findAll("aircraft4").empty());
    act("aircraft5");
    // Aircraft 5 is refitted from aircraft 1, one for one: the seven idle ones set the limit, are
    // gone once the order is placed, and come back as seven of aircraft 5.
    EXPECT_EQ(count(), 7);
    EXPECT_TRUE(findAll("produceAtOnce").empty());
    act("produce");
    EXPECT_EQ(owned(1), 0);
    relogin();
    EXPECT_EQ(findAll("order").size(), 1U);
    skip(3600);
    EXPECT_EQ(owned(5), 7);
    act("tab2");
    EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace morvask::test
