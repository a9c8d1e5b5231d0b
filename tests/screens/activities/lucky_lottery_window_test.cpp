/*
 * Tests the lottery of nine chests, where a draw is free once a day and costs a bottle cap after
 * that. The window moves between three states: the free draw, drawing with caps, and buying a cap
 * when none is left. A chest tap masks the board and sends the draw, the reply reveals the prize
 * along with eight fillers, and the confirm button settles the next state. Refusals and a lost
 * connection must leave the board usable without spending anything twice.
 */
#include <set>

#include "game/activities/lottery_data_decoder.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "protocol/activities/fixed_messages.h"
#include "rules/props/prop_table.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/lottery/lucky_lottery_window.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/activities_routes.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"

namespace morvask::test {
namespace {

using protocol::StateKey;
using LotteryShown = LuckyLotteryWindow::State;

/// From the tap to the prize at rest, with its text and button.
constexpr double kRevealSeconds = 2;

class LuckyLotteryTest : public PopupTest {
protected:
    LuckyLotteryTest() { bindActivityRoutes(routeTable); }

    Handle<LuckyLotteryWindow> openLottery() {
        open(routes::LuckyLottery{});
        runFor(1);
        const auto windows = all<LuckyLotteryWindow>();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? Handle<LuckyLotteryWindow>{} : windows.back();
    }

    /// Today's free draw taken, and so many caps held.
    void givenCaps(int caps) {
        // The difference is added, so the player ends with exactly the wanted number whatever was
        // held: with 3 held and 0 wanted, -3 is added.
        given([caps](devserver::Player& player) {
            player.claimDayMark(StateKey::FreeLotteryDay);
            player.addProps(propSid::kBottleCap, caps - player.propCount(propSid::kBottleCap));
        });
    }

    static int caps() { return PropsInfoMgr::get().getPlayerPropByID(propSid::kBottleCap); }
    // Pictures are compared by the name of their sprite frame.
    std::string frameOf(const Handle<Sprite>& sprite) const { return sprite->getSpriteFrame()->name; }
};

TEST_F(LuckyLotteryTest, TheFreeDrawComesFirstTakesNoCapAndShowsTheServersPrize) {
    givenCaps(2);
    // givenCaps has just marked today's free draw as taken; setting the mark back to 0 makes it
    // available again while the two caps stay.
    given([](devserver::Player& player) { player.states().set(StateKey::FreeLotteryDay, 0); });
    const auto window = openLottery();
    screenshot("activities/lottery_free");
    expectReadsWell("the lottery's free draw");
    EXPECT_EQ(window->state(), LotteryShown::Free);
    EXPECT_TRUE(window->board()->masked());

    // This tap only lifts the mask. The draw itself is sent when a chest is picked.
    tap("freeDraw");
    runFor(0.2);
    EXPECT_FALSE(window->board()->masked());
    tap("chest5");
    EXPECT_TRUE(window->board()->masked()) << "a second chest cannot be tapped";
    sync();
    runFor(kRevealSeconds);
    screenshot("activities/lottery_won");
    expectReadsWell("the lottery's prize");
    EXPECT_EQ(server.count<protocol::Lottery>(), 1);
    // Both caps are still there, so the free draw was used and not a cap.
    EXPECT_EQ(caps(), 2);
    EXPECT_FALSE(SetStates::get().luckyLotteryState.judgeIsLottrey());
    ASSERT_TRUE(find("lotteryResult"));

    // Entry 0 is the prize and belongs to the tapped chest; the other eight fill the remaining
    // chests from 1 to 9. With chest 5 tapped, entry 1 lies in chest 1 and entry 8 in chest 9.
    const auto& order = window->board()->drawOrder();
    ASSERT_EQ(order.size(), 9u);
    const auto all = LotteryDataDecoder::getAllLotteryData();
    EXPECT_EQ(frameOf(window->board()->icon(5)), all.at(order[0]).iconUrl);
    EXPECT_EQ(frameOf(window->board()->icon(1)), all.at(order[1]).iconUrl);
    EXPECT_EQ(frameOf(window->board()->icon(9)), all.at(order[8]).iconUrl);

    tap("lotteryConfirm");
    runFor(0.2);
    EXPECT_EQ(window->state(), LotteryShown::Caps);
    EXPECT_FALSE(window->board()->masked());
    // Confirming closes the chests again, so the next draw starts from a fresh board.
    EXPECT_EQ(frameOf(window->board()->icon(5)), "chest.png");
    EXPECT_EQ(textOf(window->capCount()), "2");
}

TEST_F(LuckyLotteryTest, TheBoardAndTheAdviserStandInTheMiddleOfATallWindow) {
    startStage(kTallScreen);
    const auto window = openLottery();
    ASSERT_TRUE(window);
    const Room room = roomAround(*window);
    // The room above and below may differ by 5 at most, since the speech and the board are placed
    // as one block.
    EXPECT_NEAR(room.above, room.below, 5);
    EXPECT_GT(room.below, 50) << "the tall screen's room is shared out below too";
    // Down there the board's frame and its mask reach the window's frame: no second frame line runs under the chests.
    const double bottom = window->uiContainer()->getWorldBox().y;
    const auto board = find("lotteryBoard");
    EXPECT_NEAR(board->child("lotteryFrame")->getWorldBox().y, bottom, 5);
    const Rect mask = board->child("lotteryMask")->getWorldBox();
    EXPECT_NEAR(mask.y, bottom + board->getWorldBox().top() - mask.top(), 5)
        << "the mask keeps the same inset at both ends";
    screenshot("activities/lucky_lottery_tall");

    startStage(kShortScreen);
    const auto shortWindow = openLottery();
    ASSERT_TRUE(shortWindow);
    // Even without spare room the speech must not stick out over the window's top edge.
    EXPECT_LT(find("lotterySpeech")->getWorldBox().top(), shortWindow->uiContainer()->getWorldBox().top());
    EXPECT_LT(roomAround(*shortWindow).below, 5) << "with no room to share, the board stays down";
}

TEST_F(LuckyLotteryTest, TheFillersAreEightOtherPrizesInSlotOrder) {
    const auto window = openLottery();
    const auto board = window->board();
    const auto all = LotteryDataDecoder::getAllLotteryData();
    // The first, middle and last chests are tried, as the fillers have to skip the tapped one at
    // either end as well as in between.
    for (const int slot : {1, 5, 9}) {
        for (int round = 0; round < 20; ++round) {
            // The rounds run from 0 to 19, so table entries 0 to 19 each become the prize once per
            // slot.
            const int drawn = round % 26;
            board->setShowAward(slot, all.at(drawn));
            const auto& order = board->drawOrder();
            ASSERT_EQ(order.size(), 9u);
            EXPECT_EQ(order[0], drawn);
            // A set drops duplicates, so nine entries left mean nine different prizes.
            EXPECT_EQ(std::set(order.begin(), order.end()).size(), 9u) << "distinct, and none is the prize";
            EXPECT_EQ(frameOf(board->icon(slot)), all.at(drawn).iconUrl);
            // The index moves on only for chests that take a filler. With slot 5, chest 4 shows
            // entry 4 and chest 6 shows entry 5.
            std::size_t next = 1;
            for (int other = 1; other <= 9; ++other) {
                if (other == slot) continue;
                EXPECT_EQ(frameOf(board->icon(other)), all.at(order[next++]).iconUrl) << other;
            }
        }
    }
    // The made-up prize has an id that is not in the table and the picture of entry 12, while the
    // rest is copied from entry 3. Only code that uses the reply's own picture passes.
    LotteryInfo stranger = all.at(3);
    stranger.id = 99;
    stranger.iconUrl = all.at(12).iconUrl;
    board->setShowAward(4, stranger);
    EXPECT_EQ(frameOf(board->icon(4)), all.at(12).iconUrl) << "an id outside the table shows the reply's own picture";
}

TEST_F(LuckyLotteryTest, ACapIsBoughtAtThePricesReplyAndTheLastCapLeadsBackToTheShop) {
    // The free draw is taken and no cap is held, so the window has to start in the shop.
    givenCaps(0);
    const auto window = openLottery();
    EXPECT_EQ(window->state(), LotteryShown::Buy);
    ASSERT_TRUE(window->buyPanel());
    screenshot("activities/lottery_buy");
    expectReadsWell("the lottery's cap shop");
    // Taken before the purchase, so that the price can be checked as the difference.
    const std::int64_t gems = PlayerInstance::get().getDiamond();

    tap("buyCap");
    rest();
    EXPECT_EQ(caps(), 1);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), gems - LuckyLotteryState::getBuyGems());
    EXPECT_EQ(window->state(), LotteryShown::Caps);
    EXPECT_FALSE(window->buyPanel()->isVisible());
    EXPECT_EQ(textOf(window->capCount()), "1");

    tap("chest1");
    sync();
    runFor(kRevealSeconds);
    // The cap is spent with the draw, but the shop appears only after the prize is confirmed, so
    // the player can see what was won.
    EXPECT_EQ(caps(), 0);
    EXPECT_FALSE(window->capWidgets()->isVisible());
    tap("lotteryConfirm");
    runFor(0.2);
    EXPECT_EQ(window->state(), LotteryShown::Buy);
    EXPECT_TRUE(window->board()->masked());
}

TEST_F(LuckyLotteryTest, ARefusedDrawOrPurchaseChangesNothing) {
    givenCaps(1);
    const auto window = openLottery();
    // The server refuses although the client still counts one cap, so the board must open again
    // without starting a reveal.
    server.next<protocol::Lottery>({.refusal = ReturnCode::LACK_OF_ITEMS});
    tap("chest2");
    rest();
    EXPECT_FALSE(window->board()->masked());
    EXPECT_FALSE(window->board()->revealing());
    EXPECT_EQ(caps(), 1);
    closePopups();
    tap("chest2");
    sync();
    runFor(kRevealSeconds);
    // The refused draw is counted too, which makes this the second request.
    EXPECT_EQ(server.count<protocol::Lottery>(), 2) << "the board is usable again";
    tap("lotteryConfirm");
    runFor(0.2);

    ASSERT_EQ(window->state(), LotteryShown::Buy);
    // After the good draw no cap is left. A refused purchase must keep the shop open and add none.
    server.next<protocol::BuyBottleCap>({.refusal = ReturnCode::LACK_OF_DIAMONDS});
    tap("buyCap");
    rest();
    EXPECT_EQ(window->state(), LotteryShown::Buy);
    EXPECT_EQ(caps(), 0);
}

TEST_F(LuckyLotteryTest, AClosedConnectionOpensTheBoardSendsNothingAgainAndTheLoginShowsTheOutcome) {
    givenCaps(1);
    const auto window = openLottery();
    // The reply is held for 5 s and the connection is cut after 1 s, so the draw has reached the
    // server but its result never gets back.
    server.next<protocol::Lottery>({.delaySeconds = 5});
    tap("chest3");
    runFor(1);
    server->dropConnections();
    runUntil("the board opens again", [&] { return !window->board()->masked(); });
    EXPECT_TRUE(shows(Language::get("uc1901")));
    closePopups();
    // Time for a repeated request to show up. Sending the draw again by itself could spend a
    // second cap, so the count has to stay at 1.
    runFor(3);
    EXPECT_EQ(server.count<protocol::Lottery>(), 1);
    // The client cannot know the outcome yet and goes on showing the cap it had.
    EXPECT_EQ(window->state(), LotteryShown::Caps);
    // The silent login shows that the server drew: the cap is gone, and the window goes to the shop.
    login();
    runFor(0.5);
    EXPECT_EQ(caps(), 0);
    EXPECT_EQ(window->state(), LotteryShown::Buy);
}

}  // namespace
}  // namespace morvask::test
