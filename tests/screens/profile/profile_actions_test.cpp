/*
 * Plays through what a player can buy or change on the profile: command level, energy, head and
 * reputation. A test sets the player on the test server, opens the window, presses buttons by name
 * and then compares two sides: the requests the server counted and the values the client holds in
 * PlayerInstance. Prices and limits mostly come from the rule tables, and the diamonds given are
 * often the exact price or one short of it. The last test runs five kinds of request through one
 * script for a lost reply.
 */
#include <functional>

#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "net/request_layer.h"
#include "profile_screen_test.h"
#include "protocol/player/profile_messages.h"
#include "protocol/states/settings_messages.h"
#include "rules/game_cfg.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/profile/player_info/change_head_window.h"
#include "screens/profile/player_info/player_info_window.h"
#include "screens/profile/player_info/promote_command_window.h"
#include "screens/profile/player_info/reputation_add.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using protocol::StateKey;

class ProfileActions : public PopupTest {
protected:
    ProfileActions() {
        // Visits to the VIP window are only counted, so a test can tell that the route was taken
        // without opening that window.
        routeTable.bind<routes::Vip>([this] { ++vipVisits; });
    }

    void openProfile() {
        openWindow<PlayerInfoWindow>(routes::PlayerInfo::kProfileTab);
        rest();
    }
    void givenCommander(int level, int command, std::int64_t gems, int books) {
        given([&](devserver::Player& player) {
            player.profile().level = level;
            player.profile().dominanceLevel = command;
            player.profile().gems = gems;
            setProps(player, propSid::kCommandBook, books);
            // Past the need, so that the next attempt rises.
            player.states().set(StateKey::DominanceLucky, 1000);
        });
    }
    bool isGrey(const char* name) const { return find<Button>(name)->getIsGray(); }
    // This and diamonds() read the client's copy, so a check on them also proves that the server's
    // answer reached the client.
    int command() const { return PlayerInstance::get().getDominanceLevel(); }
    std::int64_t diamonds() const { return PlayerInstance::get().getDiamond(); }

    int vipVisits = 0;
};

TEST_F(ProfileActions, ABookRaisesTheCommandWithoutAQuestion) {
    // No diamonds at all, so the rise from 0 to 1 can only have been paid for with one of the two
    // books.
    givenCommander(10, 0, 0, 2);
    openProfile();
    choose("dominanceAdd");
    ASSERT_TRUE(find("promoteCommand"));
    EXPECT_EQ(textOf("haveNum"), "2");
    choose("normalBtn");
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 1);
    EXPECT_EQ(command(), 1);
    EXPECT_EQ(textOf("haveNum"), "1");
    EXPECT_EQ(textOf("currentNum"), "Lv.1");
    EXPECT_TRUE(find("promoteCommand")) << "it stays open for another attempt";
    EXPECT_TRUE(all<DiamondPopInfo>().empty());
}

TEST_F(ProfileActions, DiamondsPayWithAQuestionThatATickSwitchesOff) {
    // Row 1 is the price of going from level 0 to 1. Three times that is given, so that after the
    // first attempt two thirds are left and the second one does not fail for want of diamonds.
    const int price = Dominance_temp.at(1).needDiamond;
    givenCommander(10, 0, 3 * price, 0);
    openProfile();
    choose("dominanceAdd");
    choose("normalBtn");
    ASSERT_EQ(all<DiamondPopInfo>().size(), 1U);
    // Nothing may be sent while the question is open; the request goes out only on confirming.
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 0);
    screenshot("profile/promote_question");
    tap("dontAskAgain");
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 1);
    EXPECT_EQ(server.count<protocol::SetPayTip>(), 1) << "the ticked box goes to the server at once";
    EXPECT_TRUE(SetStates::get().setPayState.getClosedValue(SetPayState::CLOSE_UPGRADE_COMMAND));
    EXPECT_EQ(diamonds(), 2 * price);

    choose("normalBtn");
    EXPECT_TRUE(all<DiamondPopInfo>().empty()) << "the question stays away";
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 2);
}

TEST_F(ProfileActions, ShortOfDiamondsTheAttemptOffersTheStore) {
    // With no book and a single diamond neither way of paying is open. Cancelling returns to the
    // promote window, while confirming closes it too, and neither sends a request.
    givenCommander(10, 0, 1, 0);
    openProfile();
    choose("dominanceAdd");
    choose("normalBtn");
    EXPECT_TRUE(shows("Not enough diamonds"));
    choose("uiCancelButton");
    EXPECT_TRUE(find("promoteCommand")) << "cancel closes only the alert";
    choose("normalBtn");
    choose("uiConfirmButton");
    rest();
    EXPECT_TRUE(findAll("promoteCommand").empty());
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 0);
}

TEST_F(ProfileActions, TheTopCommandLevelLeavesNothingToRaise) {
    // A higher player level once left the button on, asking 0 diamonds for a level that the server refuses.
    givenCommander(70, 60, 1000, 0);
    openProfile();
    // The 1000 diamonds rule out a lack of money as the reason for the grey button. It can still
    // be pressed, so the next lines check that pressing it opens nothing.
    EXPECT_TRUE(isGrey("dominanceAdd"));
    choose("dominanceAdd");
    EXPECT_TRUE(findAll("promoteCommand").empty());
    choose("dominanceInfo");
    EXPECT_TRUE(shows(Language::get("uy185")));
    closePopups();

    // Here the command level equals the player level of 10. The book in hand shows that it is this
    // limit, not the cost, that turns the button grey.
    givenCommander(10, 10, 0, 1);
    openProfile();
    EXPECT_TRUE(isGrey("dominanceAdd")) << "at the player level";
}

TEST_F(ProfileActions, EnergyCostsFiveMoreEachTimeUpToTheVipLimit) {
    given([](devserver::Player& player) {
        player.profile().vipLevel = 1;
        // Purchase n costs 5 * n, so a limit of L needs 5 * L * (L + 1) / 2 diamonds in all. 1000
        // covers up to 19 purchases, which cost 950; a higher limit in the VIP table needs more
        // here.
        player.profile().gems = 1000;
    });
    openProfile();
    const int limit = Vip.at(1).pointCount;
    for (int bought = 0; bought < limit; ++bought) {
        // Read anew in each round, because the price grows: 5 for the first purchase, 10 for the
        // second, 15 for the third.
        const std::int64_t before = diamonds();
        choose("energyAdd");
        EXPECT_TRUE(shows(std::to_string((bought + 1) * 5))) << bought;
        choose("uiConfirmButton");
        EXPECT_EQ(diamonds(), before - (bought + 1) * 5) << bought;
        EXPECT_EQ(DailyStates::get().getPointCount(), bought + 1);
    }
    // One press beyond the limit brings a message in place of the price question, and the count at
    // the end shows that no further purchase was sent.
    choose("energyAdd");
    EXPECT_TRUE(shows(Language::get("uc319")));
    // However the prompt closes, the VIP window follows.
    closePopups();
    EXPECT_EQ(vipVisits, 1);
    EXPECT_EQ(server.count<protocol::BuyEnergy>(), limit);
}

TEST_F(ProfileActions, EnergyShortOfDiamondsOffersTheStoreAndSendsNothing) {
    // The first purchase costs 5, so 4 is one short. The question still comes, and the shortage is
    // met only on confirming.
    given([](devserver::Player& player) { player.profile().gems = 4; });
    openProfile();
    choose("energyAdd");
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::BuyEnergy>(), 0);
    EXPECT_TRUE(hasPopup()) << "the recharge prompt";
}

TEST_F(ProfileActions, TheHeadPickerKeepsItsVipGatesAndItsPrice) {
    given([](devserver::Player& player) {
        // VIP 4 opens heads 1 to 3, and from 4 on they are grey. A grey head can still be chosen
        // and then names the level it needs, which is 10 for head 8.
        player.profile().vipLevel = 4;
        player.profile().photoId = 1;
        player.profile().gems = GameCfg::CHANGE_HEAD_DIAMOND - 1;
    });
    openProfile();
    choose("changeHead");
    ASSERT_TRUE(find("changeHead"));
    for (int head = 1; head <= kLastPickableHead; ++head) {
        EXPECT_EQ(find("head" + std::to_string(head))->getIsGray(), head > 3) << head;
    }
    choose("head8");
    EXPECT_TRUE(shows(Language::get("uy171", 10)));
    closePopups();

    choose("changeHead");
    // Head 1 is the one worn and no other has been picked yet, so the button answers with a
    // message. That nothing was sent is checked by the count of 0 further down.
    choose("changeHeadBtn");
    EXPECT_TRUE(shows(Language::get("uy174"))) << "the own head";
    choose("head2");
    choose("changeHeadBtn");
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::ChangeHead>(), 0) << "one diamond short";
    closePopups();

    // Now exactly the price, so the change goes through and leaves 0 diamonds.
    given([](devserver::Player& player) { player.profile().gems = GameCfg::CHANGE_HEAD_DIAMOND; });
    openProfile();
    choose("changeHead");
    choose("head2");
    choose("changeHeadBtn");
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::ChangeHead>(), 1);
    EXPECT_EQ(PlayerInstance::get().getPlayerHeadId(), 2);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(find<ImageView>("playerHead")->getSource(), PlayerInstance::getPlayerHead(2));
}

TEST_F(ProfileActions, ReputationIsFreeOnceADayThenPaid) {
    // Enough for one paid purchase exactly: the first leaves 0, and the second is stopped before a
    // request is sent.
    given([](devserver::Player& player) { player.profile().gems = GameCfg::COST_ADD_REPUTATION_DIAMOND; });
    openProfile();
    choose("reputationAdd");
    EXPECT_TRUE(find<Button>("reputationFree")->isEnabled());
    // The paid button stays off until the free one has been used, after which the two change
    // places.
    EXPECT_FALSE(find<Button>("reputationPaid")->isEnabled());
    screenshot("profile/reputation");
    const std::int64_t before = PlayerInstance::get().getReputationCurrentExp();
    choose("reputationFree");
    EXPECT_EQ(PlayerInstance::get().getReputationCurrentExp(), before + GameCfg::FREE_ADD_REPUTATION);
    EXPECT_FALSE(find<Button>("reputationFree")->isEnabled());
    EXPECT_TRUE(find<Button>("reputationPaid")->isEnabled());

    choose("reputationPaid");
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::BuyReputation>(), 1);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_TRUE(find<Button>("reputationPaid")->isEnabled()) << "as often as the player likes";
    choose("reputationPaid");
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::BuyReputation>(), 1) << "short of diamonds";
    rest();
    EXPECT_TRUE(findAll("reputationGain").empty());
}

TEST_F(ProfileActions, AFreeReputationTakenAYearAgoToTheDayLeavesTodaysFree) {
    onServer([](devserver::Context context) {
        const devserver::Player player{context};
        // The state holds a running day number. A check that compared only the day within the year
        // would take this one for today and refuse the free reputation.
        player.states().set(StateKey::FreeReputationDay, player.today() - 365);
    });
    // The state was changed on the server alone, so the client has to log in to receive it.
    login();
    openProfile();
    choose("reputationAdd");
    EXPECT_TRUE(find<Button>("reputationFree")->isEnabled());
}

TEST_F(ProfileActions, AnUnansweredRequestFreesItsButtonAndGoesOnceMeanwhile) {
    given([](devserver::Player& player) {
        player.profile().level = 10;
        player.profile().dominanceLevel = 0;
        player.profile().photoId = 1;
        player.profile().gems = 10'000;
        // The player is set up so that none of the five requests is held back: books for the
        // command, chips for the skill, a head other than the one to be picked, and diamonds for
        // the rest. With today's free reputation marked as used, the paid button is on from the
        // start.
        setProps(player, propSid::kCommandBook, 2);
        setProps(player, propSid::kSkillChip, 5);
        player.states().set(StateKey::FreeReputationDay, player.today());
    });
    // One kind of request as steps of a common script: open leads to its button, dropNext makes
    // the server lose the next request of that kind, attempt presses the button, and sent counts
    // what reached the server.
    struct Flow {
        const char* name;
        std::function<void()> open;
        std::function<void()> dropNext;
        std::function<void()> attempt;
        std::function<int()> sent;
    };
    const std::vector<Flow> flows{
        {"command level-up", [this] { choose("dominanceAdd"); },
         [this] { server.next<protocol::DominanceLevelUp>({.drop = true}); }, [this] { choose("normalBtn"); },
         [this] { return server.count<protocol::DominanceLevelUp>(); }},
        {"skill", [this] { choose(Language::get("uy31")); },
         [this] { server.next<protocol::SkillLevelUp>({.drop = true}); }, [this] { choose("skillAdd1"); },
         [this] { return server.count<protocol::SkillLevelUp>(); }},
        {"head",
         [this] {
             choose("changeHead");
             choose("head2");
         },
         [this] { server.next<protocol::ChangeHead>({.drop = true}); },
         [this] {
             choose("changeHeadBtn");
             choose("uiConfirmButton");
         },
         [this] { return server.count<protocol::ChangeHead>(); }},
        {"energy", [] {}, [this] { server.next<protocol::BuyEnergy>({.drop = true}); },
         [this] {
             // While a purchase waits, the question does not come again.
             choose("energyAdd");
             if (hasPopup()) choose("uiConfirmButton");
         },
         [this] { return server.count<protocol::BuyEnergy>(); }},
        {"reputation", [this] { choose("reputationAdd"); },
         [this] { server.next<protocol::BuyReputation>({.drop = true}); },
         [this] {
             // The button is off while a purchase waits, so the attempt ends here and the count
             // stays as it was.
             if (!find<Button>("reputationPaid")->isEnabled()) return;
             choose("reputationPaid");
             choose("uiConfirmButton");
         },
         [this] { return server.count<protocol::BuyReputation>(); }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        openProfile();
        flow.open();
        // Taken as a starting value, so that the checks below look at the difference. From 0 the
        // three attempts give 1, still 1, and then 2.
        const int before = flow.sent();
        const std::int64_t gems = diamonds();
        // Has to come before the attempt, as it applies to the next request. It covers just one,
        // so the third attempt is answered normally.
        flow.dropNext();
        flow.attempt();
        // One second past the timeout the screen is free for touches again, but the request still
        // counts as waiting. The second attempt therefore tests the guard of the button itself,
        // not the mask.
        runFor(RequestLane::TIMEOUT_SECOND + 1);
        EXPECT_FALSE(RequestLayer::get().isMasked());
        flow.attempt();
        EXPECT_EQ(flow.sent(), before + 1) << "still waiting for its reply";
        // An unanswered request must not take diamonds on the client.
        EXPECT_EQ(diamonds(), gems);
        // Added to the time already passed, this puts the lost request beyond its give-up limit.
        runFor(RequestLane::kGiveUpSeconds);
        flow.attempt();
        EXPECT_EQ(flow.sent(), before + 2) << "free again";
        closePopups();
        // Clears the windows as well as the popups, so that the next flow opens its profile on an
        // empty screen.
        WindowManager::popAll();
        rest();
    }
    // Two command requests were sent, but only the answered one raised the level, from 0 to 1.
    EXPECT_EQ(command(), 1);
}

}  // namespace
}  // namespace morvask::test
