/*
 * Checks the commands behind the game's buttons, such as building, research, production, items,
 * repairs and price questions, from the call to the server's answer and back. A test sets up the
 * player's record on the server, issues a command, lets the exchange settle with sync or rest, and
 * then reads pop-ups, alerts, request counts and the client's managers. The callback from finish()
 * raises the shared counter finished, which tells whether a command reached its end. A fault given
 * to server.next meets the next request of that type, so it has to be queued before the command.
 */
#include <gmock/gmock.h>

#include "engine/widgets/widget.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "game/states/set_states.h"
#include "popup_test.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "protocol/buildings/building_messages.h"
#include "protocol/props/prop_messages.h"
#include "protocol/rank/rank_messages.h"
#include "protocol/states/settings_messages.h"
#include "protocol/world/world_messages.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/actions/army_command.h"
#include "screens/common/actions/building_command.h"
#include "screens/common/actions/checks.h"
#include "screens/common/actions/production_command.h"
#include "screens/common/actions/prop_command.h"
#include "screens/common/actions/research_command.h"
#include "screens/common/actions/social_command.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/build_queue_pop_window.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/routes/vip_routes.h"
#include "support/mirror.h"
#include "ui/popups/mui_pop.h"

namespace morvask::test {
namespace {

using namespace BuildingCommand;
using devserver::Player;

// Part of the question that leads to the store; the tests recognise a lack of diamonds by it.
constexpr char kShortOfDiamonds[] = "Buy some in the store?";
constexpr PropSid kBoost = propSid::kFullOutputBoost;

class ActionsTest : public PopupTest {
protected:
    /// A city whose upgrades take many minutes, with the means for them.
    ActionsTest() {
        // Long upgrades matter: with less than three minutes left a speed-up is free, and there
        // would be no price to check.
        given([](const Player& player) {
            player.buildings()[fixedBldLocation::center].level = 14;
            player.buildings()[fixedBldLocation::planeOne].level = 11;
            player.buildings()[fixedBldLocation::study] = {BuildingKind::ResearchCentre, BuildingId{3}, 14,
                                                           fixedBldLocation::study};
            player.grant(
                {.gems = 5000, .money = 9'000'000, .steel = 9'000'000, .oil = 9'000'000, .silicon = 9'000'000});
        });
    }

    // Returns a copy, so a value kept across a request goes stale; the tests call this again
    // instead. The location must hold a building, as the result is not checked.
    static BuildingInfo building(int location) { return *BuildingsInfoMgr::get().getBuilding(location); }
    static BuildingInfo hangar() { return building(fixedBldLocation::planeOne); }
    static std::int64_t diamonds() { return PlayerInstance::get().getDiamond(); }
    void givenDiamonds(std::int64_t count) {
        given([count](const Player& player) { player.profile().gems = count; });
    }
    /// The hangar's ends first.
    void fillBuildQueues() {
        // Two orders take up the queues. Neither gets a callback, so finished stays at 0 for the
        // test that follows.
        UpGradeNoDiamond(hangar());
        UpGradeNoDiamond(building(fixedBldLocation::center));
        sync();
    }
    // Changes whenever time is skipped, so it has to be read right before it is used.
    static double hangarSecondsLeft() { return BuildingsInfoMgr::get().getItem(hangar().id)->remainingSec(); }
};

TEST_F(ActionsTest, APriceIsPaidWithTheLastDiamondAndOneMoreLeadsToTheStore) {
    const std::int64_t price = BuildingDiamondCalculation::FreeTimeGetImmediateFinishDiamond(hangar());
    // One diamond short of the price is the nearest case that must fail; further down the exact
    // price must pass and leave nothing.
    givenDiamonds(price - 1);
    for (const char* answer : {"uiCancelButton", "uiConfirmButton"}) {
        ImmediateFinish(hangar());
        rest();
        EXPECT_TRUE(shows(kShortOfDiamonds));
        choose(answer);
    }
    // Both answers were given, but only the confirmation leads to the store, and neither sends the
    // upgrade.
    EXPECT_EQ(storeVisits, 1);
    EXPECT_EQ(server.count<protocol::UpgradeImmediately>(), 0);

    givenDiamonds(price);
    ImmediateFinish(hangar());
    rest();
    EXPECT_TRUE(shows("has reached Lv.12!"));
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(ActionsTest, EveryPaidActionStopsAtTooFewDiamonds) {
    // The orders are placed while the player can still pay, because the speed-ups below need
    // something running to speed up.
    fillBuildQueues();
    NomalRecruitCommand(1, hangar().id, 50, RecruitType::Production);
    sync();
    // With no diamonds at all, any price above zero is out of reach, so the single costs do not
    // matter here.
    givenDiamonds(0);
    const std::int64_t order = AircraftProduceQueueMgr::get().checkMinTimeId();
    const std::function<void()> actions[]{
        [&] {
            constructBuildingHasDiamond({.sid = BuildingKind::SteelPlant, .location = kFirstPlantSlot}, 1, finish());
        },
        [&] { UpGradeHasDiamond(building(fixedBldLocation::study), 1, finish()); },
        [&] { SpeedUpGradeLogic(hangar()); },
        [&] { BuyBuildQueue(finish()); },
        [&] { ScienceUpGradeHasDiamond(1, 1, finish()); },
        [&] { BuyProp(kBoost, finish()); },
        [&] { BuyAndUseProp(kBoost, finish()); },
        [&] { SpeedNomalRecruitCommand(order, 1, finish()); },
        [&] { GemsNomalRecruitCommand(1, hangar().id, 1, 1, finish()); },
        [&] { Command::speedCollect(1, 1); },
        [&] { Command::UpgradeAttrNeedGmesCommand(1, protocol::FighterAttr::Hp, 1, finish()); },
        [&] { Command::accessoryDrawCard(1, true, false, 1); },
    };
    for (const auto& action : actions) {
        action();
        rest();
        // The difference of the addresses is the action's index, which tells in a failure which
        // one did not ask.
        EXPECT_TRUE(shows(kShortOfDiamonds)) << "action " << &action - actions;
        // Closed before the next action, or a question left from this one would satisfy its check.
        closePopups();
    }
    // No callback ran and the server had nothing to refuse: the client stops these actions by
    // itself.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(feedback.alerts.empty());
}

TEST_F(ActionsTest, ARefusalShowsItsTextAndChangesNothing) {
    const double steel = PlayerInstance::get().getSteel();
    server.next<protocol::Upgrade>({.refusal = ReturnCode::QUEUE_FULL});
    UpGradeNoDiamond(hangar(), finish());
    sync();
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, Language::get("er11"));
    EXPECT_EQ(finished, 0);
    // The cost may be taken only when the server has accepted, so a refusal leaves the steel as it
    // was.
    EXPECT_EQ(PlayerInstance::get().getSteel(), steel);
}

TEST_F(ActionsTest, ARevengeOnACityThatHasMovedHasItsOwnMessage) {
    server.next<protocol::Revenge>({.refusal = ReturnCode::TARGET_MOVED});
    RevengeLogic({10, 10}, PlayerId{7}, {this, [this] { ++finished; }});
    rest();
    // This refusal is shown in a pop-up of its own, so it must not appear among the general alerts
    // as well.
    EXPECT_TRUE(shows("The target has moved away."));
    EXPECT_TRUE(feedback.alerts.empty());
    EXPECT_EQ(finished, 0);
}

TEST_F(ActionsTest, ARefusedLotteryTellsItsViewBeforeThePlayer) {
    // Stays empty if the failure callback is never called, and an empty optional does not equal 0,
    // so that case fails too.
    std::optional<std::size_t> alertsAtFailure;
    server.next<protocol::Lottery>({.refusal = ReturnCode::NOT_FOUND});
    Command::luckyLottery({this, [this] { ++finished; }}, {this, [&] { alertsAtFailure = feedback.alerts.size(); }});
    sync();
    // At the time of the callback no alert had been raised, and afterwards there is one, which
    // fixes the order of the two.
    EXPECT_EQ(alertsAtFailure, 0U);
    EXPECT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(finished, 0);
}

TEST_F(ActionsTest, TheThreeBoardsComeInTurnAndOnlyTheLastRefusalIsShown) {
    // Which request of the chain the server refuses; none for 0.
    const struct {
        // Each request is sent only after the one before it was accepted. A refusal of the second
        // therefore means two requests, no end and no alert, while a refusal of the third also
        // raises an alert.
        int refused;
        int requests, finished, alerts;
    } cases[]{{0, 3, 1, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 1}};
    for (const auto& test : cases) {
        finished = 0;
        feedback.alerts.clear();
        // The server's count runs on through all the cases, so each one is measured as a
        // difference.
        const int before = server.count<protocol::SendRank>();
        // Queues an answer for each place up to the refused one. For 3 these are two without a
        // refusal and then the refusal; for 0 nothing is queued.
        for (int place = 1; place <= test.refused; ++place)
            server.next<protocol::SendRank>(
                {.refusal = place == test.refused ? ReturnCode::NOT_FOUND : std::optional<ReturnCode>{}});
        Command::SendThreeRank(finish());
        sync();
        EXPECT_EQ(server.count<protocol::SendRank>() - before, test.requests) << "refused " << test.refused;
        EXPECT_EQ(finished, test.finished) << "refused " << test.refused;
        EXPECT_EQ(feedback.alerts.size(), test.alerts) << "refused " << test.refused;
    }
}

TEST_F(ActionsTest, OrdersStartAndEndAndAnEndedOneSendsNothing) {
    constructBuildingNoDiamond({.sid = BuildingKind::SteelPlant, .location = kFirstPlantSlot}, finish());
    UpGradeNoDiamond(hangar(), finish());
    ScienceUpGradeNoDiamond(1, finish());
    NomalRecruitCommand(1, hangar().id, 50, RecruitType::Production, finish());
    sync();
    // All four orders must have started, or the endings below would have nothing to end.
    ASSERT_EQ(finished, 4);
    const std::int64_t order = AircraftProduceQueueMgr::get().checkMinTimeId();

    // The first round ends the four orders. The second repeats the same calls on orders that are
    // gone and must neither raise an alert nor call back.
    for (int round = 0; round < 2; ++round) {
        CancleUpGradeLogic(hangar(), finish());
        SpeedUpGradeFreeLogic(building(kFirstPlantSlot));
        ScienceSpeedUpGradeLogic(1, finish());
        CancleNomalRecruitCommand(order, finish());
        sync();
    }
    // The other way of ending each order is tried as well, once it is over.
    SpeedUpGradeLogic(hangar());
    ScienceCancleUpGradeLogic(1, finish());
    SpeedNomalRecruitCommand(order, 1, finish());
    sync();
    // Four starts and three endings make seven. The free speed-up of the plant takes no callback,
    // and the repeated calls add nothing.
    EXPECT_EQ(finished, 7);
    EXPECT_TRUE(feedback.alerts.empty());
    EXPECT_EQ(building(kFirstPlantSlot).level, 1);
    EXPECT_EQ(TechnologiesInfoMgr::get().getTechLevel(1), 1);
    expectMirrorMatchesLogin(*this);
}

TEST_F(ActionsTest, APaidButtonIsHeldUntilItsRequestEndsHoweverItEnds) {
    log.expectError(fmt::format("channel={}", static_cast<int>(ChannelIds::PROP)));
    const struct {
        devserver::Fault fault;
        Ending ending;
        // Set where the test itself drops the connections: the reply is held back for five seconds
        // and the drop comes after one, so the request is still open.
        bool closes = false;
    } cases[]{
        {{}, Ending::Answered},
        {{.refusal = ReturnCode::UNKNOW_ERROR}, Ending::Refused},
        {{.drop = true}, Ending::NoReply},
        {{.cut = true}, Ending::Undecodable},
        {{.delaySeconds = 5}, Ending::Closed, true},
    };
    for (const auto& [fault, ending, closes] : cases) {
        SCOPED_TRACE(static_cast<int>(ending));
        finished = 0;
        int taps = 0;
        std::vector<Ending> endings;
        const auto button = make<Widget>();
        // The first callback runs on a tap that is let through, the second when the request
        // started by it has ended, with the way it ended.
        onClickHeld(*button,
                    {this,
                     [&] {
                         ++taps;
                         BuyProp(kBoost, finish());
                     }},
                    {this, [&](Ending ended) { endings.push_back(ended); }});
        const auto tap = [&] { button->notifyTouch(TouchPhase::Ended); };
        // The fault meets one request only, so the purchase made with the last tap of the round
        // goes through normally.
        server.next<protocol::BuyProp>(fault);
        tap();
        // The second tap falls while the request stands and must be swallowed, or the item would
        // be bought twice.
        tap();
        EXPECT_EQ(taps, 1);
        if (closes) {
            runFor(1);
            server->dropConnections();
        }
        // There are two limits: after the shorter one the mask lifts, but the button stays held
        // until the request is given up, as a late answer could still come.
        if (ending == Ending::NoReply) {
            runFor(RequestLane::TIMEOUT_SECOND + 1);
            EXPECT_FALSE(RequestLayer::get().isMasked());
            tap();
            EXPECT_EQ(taps, 1) << "the mask has lifted, but the request still stands";
        }
        // Waits beyond the point of giving up in every case, so that a second ending reported for
        // the same request would show up below.
        runFor(RequestLane::kGiveUpSeconds + 1);
        EXPECT_EQ(endings, std::vector{ending});
        EXPECT_FALSE(RequestLayer::get().isMasked());
        // Checked before the next tap, whose purchase would raise the counter again.
        EXPECT_EQ(finished, ending == Ending::Answered ? 1 : 0);
        tap();
        EXPECT_EQ(taps, 2) << "the button is free again";
        // Lets the last purchase finish inside the round, because its callbacks refer to taps and
        // endings, which are local to it.
        rest();
        closePopups();
    }
}

TEST_F(ActionsTest, AnItemIsUsedOnlyWhileOneIsHeld) {
    const std::string name = Language::get(Prop_temp.at(kBoost).prop);
    BuyProp(kBoost, finish());
    rest();
    EXPECT_TRUE(shows("Bought " + name));
    UseProp(kBoost, finish());
    rest();
    EXPECT_TRUE(shows(name + " used"));
    UseProp(kBoost, finish());
    rest();
    EXPECT_TRUE(shows(Language::get("uc152")));
    // The second use is stopped on the client, as the only item held is already used up, so one
    // request was sent.
    EXPECT_EQ(server.count<protocol::UseProp>(), 1);
    // One for buying and one for using; the use without an item does not call back.
    EXPECT_EQ(finished, 2);
}

TEST_F(ActionsTest, ProducingAtOnceClosesItsPopUpOnTheWayToTheStore) {
    const auto view = make<Layout>(Size{100, 100});
    MUIPop::panel("One click", view);
    // The price is one diamond more than the player has. The view is passed along so that the
    // command can close the pop-up around it when the player goes to the store.
    GemsNomalRecruitCommand(1, hangar().id, 1, diamonds() + 1, finish(), view);
    rest();
    choose("uiConfirmButton");
    rest();
    EXPECT_EQ(storeVisits, 1);
    EXPECT_FALSE(hasPopup());
}

TEST_F(ActionsTest, ARepairNeedsDamageAndOneKindThatCanBePaidFor) {
    const std::map<int, std::int64_t> damaged{{1, 3}, {20, 10}};
    // Without a sid all kinds are repaired. The amount held is given both as diamonds and as
    // money. Kind 20 costs 6 diamonds: 5 are too few and 6 repair it. With 3 the repair of all
    // goes ahead for kind 1 alone, and with 0 no kind can be paid for. Kind 2 has no damage, so
    // there is nothing to repair.
    const struct {
        std::map<int, std::int64_t> repair;
        std::optional<int> sid;
        bool useDiamonds;
        int held;
        std::string shown;
    } cases[]{{{}, {}, true, 3, Language::get("uc228")},
              {damaged, 2, false, 99, Language::get("uc228")},
              {damaged, {}, true, 0, Language::get("uc226")},
              {damaged, 20, true, 5, Language::get("uc226")},
              {damaged, 20, false, 99, Language::get("uc227")},
              {damaged, {}, true, 3, Language::get("uc232")},
              {damaged, 20, true, 6, " repaired!"}};
    for (const auto& test : cases) {
        given([&](const Player& player) {
            player.city().aircraftBox.repair.numBySid = test.repair;
            player.profile().gems = test.held;
            player.resources().money = test.held;
        });
        test.sid ? Command::repairSingleAircraft(*test.sid, test.useDiamonds, finish())
                 : Command::repairAllAircraft(test.useDiamonds, finish());
        rest();
        EXPECT_TRUE(shows(test.shown)) << "case " << &test - cases;
        closePopups();
    }
    // Only the last two cases repair something; the others end with a text and no callback.
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(feedback.alerts.empty());
}

TEST_F(ActionsTest, StrengtheningWithDiamondsUsesUpTheCoresHeld) {
    given([](const Player& player) {
        player.profile().level = 20;
        player.addProps(propSid::kDataCore, 1);
    });
    Command::UpgradeAttrNeedGmesCommand(1, protocol::FighterAttr::Attack, 1, finish());
    sync();
    EXPECT_EQ(finished, 1);
    // The one core held goes first and the diamonds make up for the rest, so none is left.
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kDataCore), 0);
}

TEST_F(ActionsTest, ThePriceQuestionIsSwitchedOffOnlyByATickAndAYes) {
    const auto ask = [&](int ticks, const char* answer) {
        // True means that the question was put to the player. A failure here leaves the lambda
        // only, not the test.
        ASSERT_TRUE(askPrice(SetPayState::CLOSE_BUILD_SPEED, "Pay?", finish()));
        rest();
        for (int tick = 0; tick < ticks; ++tick) tap("dontAskAgain");
        // A second tap takes the tick away again, so 2 taps leave 0 ticks and 1 tap leaves 1.
        EXPECT_EQ(findAll("tick").size(), ticks % 2U);
        choose(answer);
    };
    // A tick that is then cancelled, and a tick set and removed before the yes, must both leave
    // the question switched on; only the yes calls back.
    ask(1, "uiCancelButton");
    ask(2, "uiConfirmButton");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(server.count<protocol::SetPayTip>(), 0);

    ask(1, "uiConfirmButton");
    // A new login reads the switch back from the server, which shows that it was stored there and
    // not just on the client.
    login();
    // With the question switched off the action goes ahead at once: false is returned and the
    // callback has already run, which makes three.
    EXPECT_FALSE(askPrice(SetPayState::CLOSE_BUILD_SPEED, "Pay?", finish()));
    EXPECT_EQ(finished, 3);
    // Each kind of price has its own switch, so the one for marches still asks.
    EXPECT_TRUE(askPrice(SetPayState::CLOSE_MARCH_SPEED, "Pay?", finish()));
}

TEST_F(ActionsTest, AYesWithoutTheTickLeavesOnASwitchThatALaterQuestionTurnedOff) {
    // Both questions are opened before either is answered, so the lower one was built while the
    // switch was still on.
    for (int question = 0; question < 2; ++question) {
        ASSERT_TRUE(askPrice(SetPayState::CLOSE_BUILD_SPEED, "Pay?", finish()));
        rest();
    }
    tap("dontAskAgain");
    choose("uiConfirmButton");
    // This answers the lower question, which has no tick; writing its state back would turn on
    // again what the upper one has just turned off.
    choose("uiConfirmButton");
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(SetStates::get().setPayState.getClosedValue(SetPayState::CLOSE_BUILD_SPEED));
    expectMirrorMatchesLogin(*this);
}

TEST_F(ActionsTest, FullBuildQueuesOfferToSpeedUpTheOrderThatEndsFirst) {
    // With a queue free it returns true and leaves the callback alone, so the caller goes on by
    // itself.
    EXPECT_TRUE(checkBuildQueue(finish()));
    fillBuildQueues();
    // Leaves 270 seconds. The last 180 are free, so 90 have to be paid for, which costs 2 for the
    // two minutes begun; 60 seconds later 30 are left and cost 1.
    skip(hangarSecondsLeft() - 180 - 90);
    const std::int64_t before = diamonds();
    EXPECT_FALSE(checkBuildQueue(finish()));
    rest();
    EXPECT_TRUE(shows("Need 2"));
    skip(60);
    EXPECT_TRUE(shows("Need 1"));
    choose("speedUpButton");
    EXPECT_EQ(hangar().level, 12);
    EXPECT_EQ(diamonds(), before - 1);
    // The action that found the queues full is taken up again once the speed-up has freed one.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(hasPopup());
}

TEST_F(ActionsTest, TheSpeedUpTurnsFreeAndSendsNothingOnceTheOrderHasEnded) {
    // The first round goes straight past the end of the order, the second first watches the button
    // turn free; both find the order over when the button is pressed.
    for (const bool sawItTurnFree : {false, true}) {
        fillBuildQueues();
        checkBuildQueue(finish());
        if (sawItTurnFree) {
            skip(hangarSecondsLeft() - 170);
            EXPECT_TRUE(shows("Free"));
        }
        skip(hangarSecondsLeft() + 1);
        choose("speedUpButton");
        EXPECT_FALSE(hasPopup());
    }
    // Nothing is sent for an order that has ended, but its queue is free now, so the waiting
    // action still goes ahead in both rounds.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(server.count<protocol::SpeedUpgrade>(), 0);
}

TEST_F(ActionsTest, BuyingAQueueDoesNotRetry) {
    fillBuildQueues();
    checkBuildQueue(finish());
    rest();
    choose("buyQueueButton");
    EXPECT_TRUE(shows(Language::get("uc532")));
    // Unlike the speed-up, a purchase does not carry on with the action that was waiting; the
    // player has to start it again, and the check below then finds room.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(checkBuildQueue(finish()));
}

TEST_F(ActionsTest, TheQueueOfferCountsTheQueuesBoughtAndPricesTheNext) {
    given([](const Player& player) { player.states().set(protocol::StateKey::ExtraBuildQueues, 2); });
    UpGradeNoDiamond(hangar());
    sync();
    BuildQueuePopWindow::show({});
    rest();
    // Two bought and one still for sale: at most three can be bought.
    EXPECT_TRUE(shows("Bought: 2, for sale: 1"));
    EXPECT_TRUE(shows("9998"));
}

TEST_F(ActionsTest, AQueueLimitOfTheVipLevelLeadsToItsWindow) {
    int vipVisits = 0;
    routeTable.bind<routes::Vip>([&] { ++vipVisits; });
    NomalRecruitCommand(1, hangar().id, 50, RecruitType::Production);
    sync();
    // The limit counts for each building: an id other than the hangar's has no orders yet and may
    // take one, while the hangar itself is full with a single order.
    EXPECT_TRUE(checkProduceQueue(BuildingId{hangar().id.number() + 1}));
    for (const char* answer : {"uiCloseButton", "uiConfirmButton"}) {
        EXPECT_FALSE(checkProduceQueue(hangar().id));
        rest();
        EXPECT_TRUE(shows("Orders at once at VIP 0: 1"));
        choose(answer);
    }
    // Closing the offer leads nowhere, so only the confirmation counts as a visit.
    EXPECT_EQ(vipVisits, 1);
}

}  // namespace
}  // namespace morvask::test
