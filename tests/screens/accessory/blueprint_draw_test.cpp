/*
 * Covers drawing blueprints, free and paid, and what the window does when the server refuses,
 * answers late or drops the line. The server holds the end time of each wait; the window counts
 * down to it and offers a free draw once it has passed. waiting() must come first in a test, as it
 * sets diamonds and times before the window opens. Later steps then move the test clock with
 * runFor() and compare diamonds, prizes and pop-ups.
 */
#include <gmock/gmock.h>

#include "accessory_fixture.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "protocol/accessory/accessory_messages.h"
#include "protocol/states/state_list.h"
#include "screens/accessory/draw/accessory_draw_card_window.h"
#include "screens/common/routes/store_routes.h"

namespace morvask::test {
namespace {

class BlueprintDraw : public AccessoryTest {
protected:
    // The store route leads to a counter, so a test can tell that the store was asked for without
    // opening it.
    BlueprintDraw() {
        routeTable.bind<routes::Store>([this] { ++storeVisits; });
    }

    /// Kind 1 is free; kind 2 waits 30 hours, kind 3 nine seconds.
    void waiting(std::int64_t diamonds = 5000) {
        own({.diamonds = diamonds});
        // The clock gives milliseconds, while the states hold end times in seconds.
        const Seconds now = clock.now() / 1000;
        given([&](devserver::Player& player) {
            player.states().set(protocol::StateKey::FreeDrawTime2, now + 30 * 3600);
            player.states().set(protocol::StateKey::FreeDrawTime3, now + 9);
        });
        openWindow<AccessoryDrawCardWindow>();
        rest();
    }
    // Adds up the pieces of each kind, not the number of kinds, so a second copy of a held
    // blueprint counts too.
    int blueprintsHeld() const {
        int count = 0;
        for (const auto& info : PropsInfoMgr::get().getAllBluePrint()) count += info.num;
        return count;
    }

    int storeVisits = 0;
};

TEST_F(BlueprintDraw, AFreeDrawAsksNothingAndTheServerRestartsItsWait) {
    waiting();
    screenshot("accessory/blueprint_draw");
    EXPECT_FALSE(find("card1")->child("countdown")->isVisible()) << "a kind never drawn is free";
    // A second may have passed since the wait was set.
    EXPECT_THAT(textOf(find("card2")->child("countdown")), testing::AnyOf("Free in 30:00:00", "Free in 29:59:59"))
        << "hours are not folded into days";
    EXPECT_THAT(textOf(find("card3")->child("countdown")), testing::AnyOf("Free in 00:00:09", "Free in 00:00:08"));

    // The prize may be a blueprint or one of two other props, so the three are summed. Any of them
    // growing proves that something was handed out.
    const int before = blueprintsHeld() + held(206) + held(207);
    choose(find("card1")->child("freeDraw"));
    EXPECT_TRUE(feedback.alerts.empty());
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 5000);
    EXPECT_TRUE(find("card1")->child("countdown")->isVisible()) << "the server's end time";
    EXPECT_GT(blueprintsHeld() + held(206) + held(207), before) << "the prize is in the bag";
    EXPECT_TRUE(hasPopup()) << "the award pop-up";

    // The wait of kind 3 runs out while the window is open.
    closePopups();
    // Ten seconds outlast the nine of kind 3, so the free key must return without a reply or a
    // reopened window.
    runFor(10);
    EXPECT_FALSE(find("card3")->child("countdown")->isVisible());
    EXPECT_TRUE(find("card3")->child("freeDraw")->isVisible());
}

TEST_F(BlueprintDraw, PaidDrawsAskThePriceAndTheTenDrawIsAlwaysPaid) {
    waiting();
    choose(find("card2")->child("paidDraw"));
    EXPECT_TRUE(shows("80"));
    choose("uiConfirmButton");
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 5000 - 80);
    closePopups();

    runFor(10);  // kind 3 is free now, yet ten at once are paid
    choose(find("tenDraw")->child("tenDrawButton"));
    EXPECT_TRUE(shows("3240"));
    choose("uiConfirmButton");
    // The free draw of kind 3 takes nothing off: 5000 - 80 - 3240 leaves 1680.
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 5000 - 80 - 3240);
}

TEST_F(BlueprintDraw, ShortDiamondsOpenTheStoreAndARefusalChangesNothing) {
    // 50 diamonds do not cover the price of 80.
    waiting(50);
    choose(find("card2")->child("paidDraw"));
    choose("uiConfirmButton");
    // The first confirm accepts the price; the second accepts the way to the store, which is why
    // the tap is repeated.
    choose("uiConfirmButton");
    EXPECT_EQ(storeVisits, 1);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 50);

    server.next<protocol::AccessoryDrawCard>({.refusal = ReturnCode::COOLING_DOWN});
    choose(find("card1")->child("freeDraw"));
    EXPECT_TRUE(refusedWith(ReturnCode::COOLING_DOWN));
    // A refused draw must not start the wait on the client, so the free key is still on show.
    EXPECT_TRUE(find("card1")->child("freeDraw")->isVisible());
    closePopups();
    EXPECT_FALSE(hasPopup()) << "no award";
}

TEST_F(BlueprintDraw, ADrawIsNeverSentTwiceWhileTheFirstIsOnItsWay) {
    waiting();
    server.next<protocol::AccessoryDrawCard>({.delaySeconds = 20});
    tap(find("card1")->child("freeDraw"));
    runFor(1);
    // This tap falls one second into a delay of 20, while the first request is unanswered.
    tap(find("card1")->child("freeDraw"));
    // Runs past the delay, so a second request would have had its answer by now as well.
    runFor(25);
    rest();
    EXPECT_TRUE(find("card1")->child("countdown")->isVisible());
    EXPECT_EQ(SetStates::get().accessoryDrawCardState.judgeIsFree(1), false);
    closePopups();
    EXPECT_FALSE(hasPopup()) << "one award only";
}

TEST_F(BlueprintDraw, AReplyCutAfterTheServerDrewGuessesNothingAndTheLoginRereadsIt) {
    waiting();
    // The cut connection is logged as an error, and the test announces it beforehand because it is
    // expected.
    log.expectError("NetErr");
    server.next<protocol::AccessoryDrawCard>({.cut = true});
    choose(find("card2")->child("paidDraw"));
    choose("uiConfirmButton");
    runFor(10);
    rest();
    closePopups();
    EXPECT_FALSE(hasPopup()) << "no award is made up";
    // Charged once, by the server, and the mirror learns of it from the next login.
    given([](devserver::Player& player) { EXPECT_EQ(player.profile().gems, 5000 - 80); });
}

TEST_F(BlueprintDraw, ASilentLoginRedrawsTheRowsFromTheNewTimes) {
    waiting();
    ASSERT_TRUE(find("card1")->child("freeDraw")->isVisible());
    const Seconds now = clock.now() / 1000;
    given([&](devserver::Player& player) { player.states().set(protocol::StateKey::FreeDrawTime1, now + 3600); });
    // Breaking the connection makes the client log in again by itself, and that login brings the
    // new end time.
    server->dropConnections();
    runFor(2);
    rest();
    EXPECT_TRUE(find("card1")->child("countdown")->isVisible()) << "the server restarted its wait";
    // The nine seconds of kind 3 have not run out yet, so with kind 1 waiting again no free key is
    // on show.
    EXPECT_TRUE(findAll("freeDraw").empty());
}

}  // namespace
}  // namespace morvask::test
