#include "base/calendar.h"
#include "game/player/user_info.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "screens/arena/arena_texts.h"
#include "screens/arena/challenge/arena_challenge_view.h"
#include "screens/battle/fight_window.h"
#include "ui/popups/mui_alter.h"

#include "arena_screen_test.h"
#include "game/arena/arena_texts.h"

namespace morvask::test {
namespace {

namespace keys = texts::arena;
using protocol::ArenaRankEntry;

class ArenaChallengeTest : public ArenaScreenTest {
protected:
    std::vector<int> listedRanks() const {
        std::vector<int> ranks;
        for (const auto& row : all<ArenaChallengeItem>()) ranks.push_back(row->getData().rank);
        return ranks;
    }
    Handle<ArenaChallengeItem> firstOpponent() const {
        for (const auto& row : all<ArenaChallengeItem>()) {
            if (row->getData().playerId != UserInfo::get().id) return row;
        }
        return {};
    }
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
    EXPECT_EQ(all<ItemSep>().size(), 5U);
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
    givenOnLadder([](devserver::Player& player) { player.daily().set(DailyKey::ARENA_FIGHT_NUM, 5); });
    openArena();
    EXPECT_EQ(textOf("challengePoints"), "Challenges left: 0/5 ");
    EXPECT_TRUE(firstOpponent()->child("challenge")->getIsGray());
    EXPECT_FALSE(isGray("addChallenge"));
    tapChallenge();
    confirm("more arena challenge?");
    EXPECT_EQ(DailyStates::get().getArenaFightNum(), 4);
    EXPECT_FALSE(firstOpponent()->child("challenge")->getIsGray()) << "one left again";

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
    EXPECT_EQ(feedback.vipOffers, std::vector(2, Language::get(texts::arena::kCantBuyChallengesToday)));
}

TEST_F(ArenaChallengeTest, ALostChallengeCoolsDownUntilItIsBoughtOff) {
    givenOnLadder();
    onServer([](devserver::Context context) {
        devserver::Player{context}.states().set(StateKey::ArenaFailTime, context.now());
    });
    login();
    openArena();
    runFor(1.1);
    EXPECT_THAT(textOf("challengePoints"), testing::HasSubstr("Cooldown"));
    EXPECT_TRUE(firstOpponent()->child("challenge")->getIsGray());
    tapChallenge();
    confirm("<span class='popGems28'>9</span> to end the cooldown now?");
    EXPECT_EQ(feedback.toasts.back(), Language::get(texts::arena::kChallengeAgain));
    EXPECT_LE(arena().getFailCooldownSec(), 0);
    EXPECT_EQ(textOf("challengePoints"), "Challenges left: 5/5 ");
}

TEST_F(ArenaChallengeTest, AWonChallengeTakesTheOpponentsPlaceAndTheListFollows) {
    givenOnLadder();
    openArena();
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
    EXPECT_EQ(listedRanks().back(), opponent) << "new opponents, all ahead of the player's new place";
    EXPECT_EQ(all<ArenaChallengeItem>().back()->getData().playerId, UserInfo::get().id);
    ASSERT_TRUE(arena().getFightRecordList().has_value());
    EXPECT_EQ(arena().getFightRecordList()->size(), 1U);
}

TEST_F(ArenaChallengeTest, YesterdaysPlaceIsClaimedOnceADay) {
    givenOnLadder();
    skip(kSecondsPerDay);
    login();
    openArena();
    EXPECT_EQ(textOf("yesterday"), "Yesterday: No. 121");
    EXPECT_FALSE(isGray("claim"));
    const auto points = arena().getIntegral();
    choose("claim");
    EXPECT_GT(arena().getIntegral(), points);
    EXPECT_TRUE(isGray("claim"));
    EXPECT_FALSE(find<Button>("claim")->isTouchEnabled());
    screenshot("arena/challenge_claimed");
}

TEST_F(ArenaChallengeTest, AnOpponentsCardFollowsTheSocialRoute) {
    givenOnLadder();
    openArena();
    // The card is the social feature's; until it binds its route the tap only logs.
    log.expectError("nothing is bound to the route morvask::routes::PlayerCard");
    choose(firstOpponent()->child("card"));
}

}  // namespace
}  // namespace morvask::test
