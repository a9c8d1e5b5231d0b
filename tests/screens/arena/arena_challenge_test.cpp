/*
 * Plays through the arena's challenge tab against the dev server: buying challenges, losing,
 * winning, claiming and being refused. Each test first puts the player on the ladder or fills the
 * hangar, then opens the window, taps, and compares labels and popups with the held state and with
 * the number of requests the server saw. The client works from its own copy of the player's state,
 * so a change made on the server side shows after a login. The refusal test uses that gap on
 * purpose.
 */
#include "base/calendar.h"
#include "game/player/user_info.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "screens/arena/arena_texts.h"
#include "screens/arena/challenge/arena_challenge_view.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/results/fail_cvs.h"
#include "ui/popups/mui_alter.h"

#include "arena_screen_test.h"
#include "devserver/arena/arena_state.h"
#include "game/arena/arena_texts.h"
#include "protocol/social/social_messages.h"
#include "support/peer.h"

namespace morvask::test {
namespace {

namespace keys = texts::arena;
using protocol::ArenaRankEntry;

class ArenaChallengeTest : public ArenaScreenTest {
protected:
    // Keeps the order in which the rows are found and doesn't sort, so that a test can check the
    // order itself.
    std::vector<int> listedRanks() const {
        std::vector<int> ranks;
        for (const auto& row : all<ArenaChallengeItem>()) ranks.push_back(row->getData().rank);
        return ranks;
    }
    // Skips the player's own row by id, not by position. The handle is empty when the list holds
    // no one else, so the challenge tab must be open with its opponents before the result is used.
    Handle<ArenaChallengeItem> firstOpponent() const {
        for (const auto& row : all<ArenaChallengeItem>()) {
            if (row->getData().playerId != UserInfo::get().id) return row;
        }
        return {};
    }
    // Looks the row up again on each tap, so it also works after a battle or a purchase has
    // refreshed the list.
    void tapChallenge() { choose(firstOpponent()->child("challenge")); }
    bool isGray(const char* name) const { return find(name)->getIsGray(); }
};

TEST_F(ArenaChallengeTest, TheOpponentsStandByRankAndTheOwnRowHasNoButtons) {
    givenOnLadder();
    openArena();
    screenshot("arena/challenge");
    const std::vector<int> ranks = listedRanks();
    EXPECT_EQ(ranks.size(), 6U) << "five opponents and the player";
    EXPECT_TRUE(std::ranges::is_sorted(ranks));
    EXPECT_EQ(findAll("challenge").size(), 5U);
    EXPECT_EQ(findAll("card").size(), 5U);
    // Six rows have five gaps, and a separator stands in each.
    EXPECT_EQ(all<ItemSep>().size(), 5U);
    // The ranks ascend, so finding the player's 121 at the end means that all five opponents are
    // ahead.
    EXPECT_EQ(ranks.back(), 121);

    EXPECT_EQ(textOf("challengePoints"), "Challenges left: 5/5 ");
    EXPECT_TRUE(isGray("addChallenge")) << "no challenge used yet";
    EXPECT_TRUE(isGray("claim"));
    EXPECT_TRUE(says(keys::kYesterdayUnranked));
    choose("addChallenge");
    ASSERT_EQ(feedback.alerts.size(), 1U) << "grey still answers";
    EXPECT_EQ(feedback.alerts[0].text, Language::get(texts::arena::kChancesChallengeArenaFull));
}

TEST_F(ArenaChallengeTest, FiveUsedTurnsEveryChallengeIntoAPurchaseUntilTheVipLimit) {
    // The daily key counts challenges used, not challenges left: 5 used reads as 0/5, and 0 used
    // as 5/5.
    givenOnLadder([](devserver::Player& player) { player.daily().set(DailyKey::ARENA_FIGHT_NUM, 5); });
    openArena();
    EXPECT_EQ(textOf("challengePoints"), "Challenges left: 0/5 ");
    EXPECT_TRUE(firstOpponent()->child("challenge")->getIsGray());
    EXPECT_FALSE(isGray("addChallenge"));
    tapChallenge();
    confirm("more arena challenge?");
    // A purchase takes one off the used count and leaves the limit of five alone: 5 becomes 4,
    // which leaves one challenge. The purchases themselves are counted apart, in getArenaBuyNum().
    EXPECT_EQ(DailyStates::get().getArenaFightNum(), 4);
    EXPECT_FALSE(firstOpponent()->child("challenge")->getIsGray()) << "one left again";

    // VIP 0 buys two a day.
    choose("addChallenge");
    confirm("more arena challenge?");
    EXPECT_EQ(DailyStates::get().getArenaFightNum(), 3);
    EXPECT_EQ(DailyStates::get().getArenaBuyNum(), 2);
    EXPECT_TRUE(isGray("addChallenge"));
    choose("addChallenge");
    EXPECT_EQ(feedback.vipOffers, std::vector(1, Language::get(texts::arena::kCantBuyChallengesToday)));
    // The third tap ended in the VIP offer without a request, so the server still counts the two
    // purchases.
    EXPECT_EQ(server.count<protocol::BuyChallengePoint>(), 2);

    // With 9 bought, the count is well past the limit of two, not just equal to it, and the offer
    // must still be made.
    change([](devserver::Player& player) {
        player.daily().set(DailyKey::ARENA_FIGHT_NUM, 5);
        player.daily().set(DailyKey::ARENA_BUY_NUM, 9);
    });
    login();
    WindowManager::clear();
    openArena();
    EXPECT_TRUE(isGray("addChallenge"));
    choose("addChallenge");
    tapChallenge();
    // One offer is left from before the login; the plus button and the challenge button, which
    // also stands for a purchase at 0 left, add one each.
    EXPECT_EQ(feedback.vipOffers, std::vector(3, Language::get(texts::arena::kCantBuyChallengesToday)));
}

TEST_F(ArenaChallengeTest, ALostChallengeCoolsDownUntilItIsBoughtOff) {
    // One of the weakest aircraft against squads of six.
    constexpr int kWeakest = 1;
    givenHangar(0, [](devserver::Player& player) { player.city().aircraftBox.idle.of(kWeakest) = 1; });
    ASSERT_EQ(run(SaveArenaTeamCommand{{{{{kWeakest, 1}}}}}).state, ReturnCode::SUCCESS);
    login();
    openArena();
    // Held from before the battle, to show afterwards that a loss costs a challenge but no place.
    const int rank = arena().getRank();
    tapChallenge();
    waitForCoverToLift();
    skipToResult();
    EXPECT_FALSE(all<FailCvs>().empty()) << "the battle is lost";
    leaveBy(kOutside);
    settle();
    ASSERT_EQ(topWindow(), "ArenaWindow");
    EXPECT_EQ(arena().getRank(), rank);
    EXPECT_EQ(DailyStates::get().getArenaFightNum(), 1);

    runFor(1.1);
    EXPECT_THAT(textOf("challengePoints"), testing::HasSubstr("Cooldown"));
    // A lower bound, since some of the cooldown has already run off by the time it is read.
    EXPECT_GT(arena().getFailCooldownSec(), 590);
    for (const auto& row : all<ArenaChallengeItem>()) {
        if (row->getData().playerId != UserInfo::get().id) {
            EXPECT_TRUE(row->child("challenge")->getIsGray());
        }
    }
    // Counted after the lost battle, so that any further battle started by the next tap would show
    // as a difference.
    const int battles = server.count<protocol::ArenaChallenge>();
    tapChallenge();
    confirm("<span class='popGems28'>9</span> to end the cooldown now?");
    EXPECT_EQ(server.count<protocol::ArenaChallenge>(), battles) << "the tap offered the clearing, not a battle";
    EXPECT_EQ(feedback.toasts.back(), Language::get(texts::arena::kChallengeAgain));
    EXPECT_LE(arena().getFailCooldownSec(), 0);
    // Ending the cooldown doesn't give the lost challenge back: one is used, so four of five are
    // left.
    EXPECT_EQ(textOf("challengePoints"), "Challenges left: 4/5 ");
    EXPECT_FALSE(firstOpponent()->child("challenge")->getIsGray());
}

TEST_F(ArenaChallengeTest, AWonChallengeTakesTheOpponentsPlaceAndTheListFollows) {
    givenOnLadder();
    openArena();
    // Read before the tap, because the win replaces the list and this row may then hold someone
    // else.
    const int opponent = firstOpponent()->getData().rank;
    tapChallenge();
    waitForCoverToLift();
    EXPECT_EQ(topWindow(), "fightWindow");
    skipToResult();
    leaveBy(kOutside);
    settle();
    EXPECT_EQ(topWindow(), "ArenaWindow");
    EXPECT_EQ(DailyStates::get().getArenaFightNum(), 1);
    EXPECT_EQ(textOf("challengePoints"), "Challenges left: 4/5 ");
    EXPECT_EQ(arena().getRank(), opponent);
    // The own row closes the list, so its rank must be the one just taken from the opponent.
    EXPECT_EQ(listedRanks().back(), opponent) << "new opponents, all ahead of the player's new place";
    EXPECT_EQ(all<ArenaChallengeItem>().back()->getData().playerId, UserInfo::get().id);
    ASSERT_TRUE(arena().getFightRecordList().has_value());
    EXPECT_EQ(arena().getFightRecordList()->size(), 1U);
}

TEST_F(ArenaChallengeTest, YesterdaysPlaceIsClaimedOnceADay) {
    givenOnLadder();
    // A place counts as yesterday's once the day has turned, and the login brings the new day's
    // state to the client. On the first day the same label says that the player was unranked.
    skip(kSecondsPerDay);
    login();
    openArena();
    EXPECT_EQ(textOf("yesterday"), "Yesterday: No. 121");
    EXPECT_FALSE(isGray("claim"));
    const auto points = arena().getIntegral();
    choose("claim");
    EXPECT_GT(arena().getIntegral(), points);
    EXPECT_TRUE(isGray("claim"));
    // Unlike the grey plus button, which still answers a tap with a text, a claimed reward takes
    // no touch at all.
    EXPECT_FALSE(find<Button>("claim")->isTouchEnabled());
    screenshot("arena/challenge_claimed");
}

TEST_F(ArenaChallengeTest, WhatTheServerRefusesBehindTheWindowsBackShowsItsText) {
    givenOnLadder([](devserver::Player& player) { player.city().arenaIntegral = 250; });
    // A day has to pass for the claim in the last case to be on offer.
    skip(kSecondsPerDay);
    // In each case, behind changes the server after the window has opened, act is the tap that the
    // client still believes possible, and refusal is the code whose text must appear. For the
    // opponent case, swapping the player with order.begin() makes the player first on the ladder,
    // so the opponent tapped from the old list now stands behind.
    const struct {
        const char* what;
        std::function<void(devserver::Context)> behind;
        std::function<void()> act;
        ReturnCode refusal;
    } cases[]{
        {"a squad larger than the hangar",
         [](devserver::Context player) { devserver::Player{player}.city().aircraftBox.idle.of(kKind) = 10; },
         [&] {
             choose("Squad");
             choose("save");
         },
         ReturnCode::LACK_OF_AIRCRAFT},
        {"a cool-down",
         [](devserver::Context player) {
             devserver::Player{player}.states().set(StateKey::ArenaFailTime, player.now());
         },
         [&] { tapChallenge(); }, ReturnCode::COOLING_DOWN},
        {"the day's challenges",
         [](devserver::Context player) { devserver::Player{player}.daily().set(DailyKey::ARENA_FIGHT_NUM, 5); },
         [&] { tapChallenge(); }, ReturnCode::DAILY_LIMIT},
        {"an opponent who is no longer ahead",
         [](devserver::Context player) {
             auto& order = devserver::ArenaLadder::of(player).order;
             std::iter_swap(order.begin(), std::ranges::find(order, player.playerId()));
         },
         [&] { tapChallenge(); }, ReturnCode::RANKS_CHANGED},
        {"points spent elsewhere",
         [](devserver::Context player) { devserver::Player{player}.city().arenaIntegral = 0; },
         [&] {
             choose("exchange");
             runFor(1);
             choose(find("goods1")->child("exchange"));
         },
         ReturnCode::LACK_OF_POINTS},
        {"a reward claimed elsewhere",
         [](devserver::Context player) {
             const devserver::Player me{player};
             me.states().set(StateKey::ArenaAwardDay, me.today());
         },
         [&] { choose("claim"); }, ReturnCode::ALREADY_CLAIMED},
    };
    for (const auto& [what, behind, act, refusal] : cases) {
        SCOPED_TRACE(what);
        // The order matters: the login fetches the state restored by the previous case, the window
        // opens on it, and only then does the server change. A login after the change would let
        // the client see it and hold the tap back itself.
        login();
        WindowManager::clear();
        openArena();
        onServer(behind);
        const std::string text = ErrorCode::getErrInfo(refusal);
        // The text may come as a label, a toast or an alert, depending on the action, so any of
        // the three counts.
        const auto isShown = [&] {
            return shows(text) || std::ranges::count(feedback.toasts, text) > 0 ||
                   std::ranges::any_of(feedback.alerts, [&](const auto& alert) { return alert.text == text; });
        };
        act();
        // Some say it in a short toast.
        runUntil("the refusal", isShown);
        sync();
        waitForCoverToLift();
        settle();
        // Puts hangar, cooldown, claim day, challenge count and points back, so that the next case
        // is refused for its own reason. The ladder stays as the swap left it; the cases after
        // that one tap no opponent.
        onServer([](devserver::Context player) {
            const devserver::Player me{player};
            me.city().aircraftBox.idle.of(kKind) = 3'000;
            me.states().set(StateKey::ArenaFailTime, 0);
            me.states().set(StateKey::ArenaAwardDay, 0);
            me.daily().set(DailyKey::ARENA_FIGHT_NUM, 0);
            me.city().arenaIntegral = 250;
        });
    }
}

TEST_F(ArenaChallengeTest, AnOpponentsCardShowsThatPlayer) {
    // The other saves a squad before the player joins the ladder, and so gets the place just
    // ahead, within the five opponents listed.
    Peer other{*this, server, "other"};
    other.call(protocol::SaveArenaTeam{fullSquad(1, 3)});
    givenOnLadder();
    openArena();
    const auto rows = all<ArenaChallengeItem>();
    const auto row = std::ranges::find_if(
        rows, [&](const auto& opponent) { return opponent->getData().playerId == other.record.profile.id; });
    ASSERT_NE(row, rows.end()) << "the other player is ranked just ahead";
    choose((*row)->child("card"));
    EXPECT_EQ(server.count<protocol::CheckChatInfo>(), 1);
    ASSERT_TRUE(find("playerCard"));
    EXPECT_TRUE(shows(other.record.profile.name));
}

}  // namespace
}  // namespace morvask::test
