/*
 * Checks donations to alliance sciences, the points and levels they bring, and the shop where
 * contribution is spent. A donation goes through the server, and the client then applies the reply
 * to its own counts, so most tests compare those counts with worked sums or with a fresh fetch.
 * Some call apply directly with a reply the server would not normally send. Three rules explain
 * the sums: the nth diamond donation of one resource in a day gives 3 * n points, reaching level n
 * of a science takes 40 * n, and points left over count towards the next level.
 */
#include "alliance_test.h"
#include "game/award/award_data_decoder.h"
#include "game/props/props_info_mgr.h"

namespace morvask::test {
namespace {

using enum ReturnCode;
using protocol::DonateType;
using testing::ElementsAre;

// Resources by the number a donation sends. The numbers 0, 6 and -1 name none, as the tests below
// show.
constexpr int kGold = 1;
constexpr int kOil = 3;

class AllianceScienceTest : public AllianceTest {
protected:
    // Level 12 is the lowest at which a commander may donate, so it is set on the server first.
    // The sciences are fetched last, since that needs the alliance.
    AllianceScienceTest() {
        onServer([](devserver::Context player) {
            devserver::Player{player}.profile().vipLevel = 3;
            devserver::Player{player}.profile().level = 12;
        });
        ally(AlliancePost::LEADER, AlliancePost::MEMBER);
        run(GetAllianceScienceInfoCommand{});
    }

    ReturnCode donate(int science, int resource, DonateType type) {
        return run(ScienceDonateCommand{{science, resource, type}}).state;
    }
};

TEST_F(AllianceScienceTest, ACommanderBelowLevelTwelveCannotDonate) {
    // The gold is given so that the level of 11 is the one thing that can stop the donation.
    give({.money = 50'000});
    onServer([](devserver::Context player) { devserver::Player{player}.profile().level = 11; });
    EXPECT_EQ(donate(2, kGold, DonateType::Resources), PLAYER_LEVEL_TOO_LOW);
    EXPECT_EQ(mine().donateCountOf(ResourceId::Money), 0);
}

TEST_F(AllianceScienceTest, DonationsCostAndGiveByTheirOrdinal) {
    // The three refusals come before any gold is given, and none of them may count as a donation:
    // the next one must still be priced as the day's first.
    EXPECT_EQ(donate(2, kGold, DonateType::Resources), LACK_OF_RESOURCES);
    EXPECT_EQ(donate(4, kGold, DonateType::Diamonds), ALLIANCE_LEVEL_TOO_LOW);
    EXPECT_EQ(donate(2, 6, DonateType::Diamonds), NOT_FOUND);
    give({.money = 50'000});
    const PlayerInstance& player = PlayerInstance::get();
    const double gold = player.getGold();
    const auto diamonds = player.getDiamond();

    ASSERT_EQ(donate(2, kGold, DonateType::Resources), SUCCESS);
    ASSERT_EQ(donate(2, kGold, DonateType::Diamonds), SUCCESS);
    EXPECT_NEAR(player.getGold(), gold - 50'000, 1);
    EXPECT_EQ(player.getDiamond(), diamonds - 20);
    // The first donation is paid in gold and gives 1 point. The second is the day's second of that
    // resource and paid in diamonds, so it gives 3 * 2 = 6, which makes 7.
    EXPECT_EQ(mine().scienceList.at(2).sciencePoint, 1 + 3 * 2);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kSkillChip), 0 + 1);

    const auto counters = [] {
        return std::vector<std::int64_t>{mine().donateCountOf(ResourceId::Money), mine().todayContributionPoint,
                                         manager().getContributionPoint(), manager().getTotalContributionPoint()};
    };
    EXPECT_THAT(counters(), ElementsAre(2, 7, 7, 7));
    // Fetching replaces what the client added up with the server's figures. The same four numbers
    // before and after show that both count alike.
    run(GetMyAllianceInfoCommand{});
    run(GetAllianceScienceInfoCommand{});
    EXPECT_THAT(counters(), ElementsAre(2, 7, 7, 7));
    expectMirrorMatchesLogin(*this);
}

TEST_F(AllianceScienceTest, AReplyToADonationOfWhatIsNoResourceIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    const PlayerInstance& player = PlayerInstance::get();
    const auto diamonds = player.getDiamond();
    // -1 stands for a science that is not held, so that one comparison covers both cases.
    const int level = mine().scienceList.contains(2) ? mine().scienceList.at(2).level : -1;
    for (const int resource : {0, 6, -1}) {
        SCOPED_TRACE(resource);
        const ScienceDonateCommand donation{{2, resource, DonateType::Diamonds}};
        // Every value in the reply differs from what is held, so any part applied before the
        // exception would show. The resource must therefore be checked before anything is stored.
        EXPECT_THROW(donation.apply({.level = level + 3, .sciencePoint = 99, .award = {.contribution = 5}, .gems = 1}),
                     std::out_of_range);
        EXPECT_EQ(player.getDiamond(), diamonds);
        EXPECT_EQ(mine().scienceList.contains(2) ? mine().scienceList.at(2).level : -1, level);
        EXPECT_EQ(mine().todayContributionPoint, 0);
    }
}

TEST_F(AllianceScienceTest, DonationsRaiseTheLevelUntilTheDaysLimits) {
    give({.gems = 1000});
    hear(manager(), manager().EVT_TYPE_CHANGE_LEVEL);
    // Six donations of gold give 3 * (1 + 2 + 3 + 4 + 5 + 6) = 63 points, and a seventh is
    // refused.
    for (int i = 0; i < 6; ++i) ASSERT_EQ(donate(1, kGold, DonateType::Diamonds), SUCCESS);
    EXPECT_EQ(donate(1, kGold, DonateType::Diamonds), DAILY_LIMIT);
    // Oil has its own count and starts again at 3 points: 3 * (1 + 2 + 3 + 4) = 30. These four
    // bring the day to ten donations, where it is finished.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(donate(1, kOil, DonateType::Diamonds), SUCCESS);
    EXPECT_TRUE(mine().judgeDonateCountIsFinish());
    EXPECT_EQ(donate(1, kOil, DonateType::Diamonds), DAILY_LIMIT);

    EXPECT_EQ(takeHeard().size(), 1U);
    EXPECT_EQ(manager().getAllianceLv(), 2);
    // Science 1 goes from level 1 to 2 for 80 points, and 93 - 80 leaves 13. Its level is also the
    // alliance's, so the rise raises exactly one event.
    EXPECT_EQ(mine().scienceList.at(1).sciencePoint, 63 + 30 - 80);
    EXPECT_EQ(other.pushes<protocol::AllianceTechPush>().back().level, 2);
    expectMirrorMatchesLogin(*this);

    // Moves the day stored on the server back by one, so that the next donation falls on a new day
    // and the counts start afresh.
    server.as(playerId(), [](devserver::Context player) { --player.state<devserver::AllianceCareer>().today.day; });
    EXPECT_EQ(donate(1, kGold, DonateType::Diamonds), SUCCESS);
}

TEST_F(AllianceScienceTest, DonationBeyondTheTableDeductsNothing) {
    give({.money = 50'000});
    const double gold = PlayerInstance::get().getGold();
    // The client's count alone is moved to the limit, so the server still accepts. The client then
    // has no price for a donation of that ordinal and must take nothing, not read beyond its
    // table.
    mine().donateCountOf(ResourceId::Money) = GameCfg::ALLIANCE_DONATE_LIMIT;
    ASSERT_EQ(donate(2, kGold, DonateType::Resources), SUCCESS);
    EXPECT_NEAR(PlayerInstance::get().getGold(), gold, 1);
}

TEST_F(AllianceScienceTest, AnotherMembersDonationStrengthensTheAircraft) {
    const double hit = PlayerInstance::get().getAircraftAttributes(1).hit;
    server.as(otherId(), [](devserver::Context member) {
        // 40 points reach level 1 and 80 more level 2. Each level adds 1 to the hit value, hence
        // the 2 expected below.
        devserver::Alliance::of(member).addSciencePoints(allianceScience::TYPE_HIT, 40 + 80);
    });
    sync();
    EXPECT_EQ(PlayerInstance::get().getAircraftAttributes(1).hit, hit + 2);
    expectMirrorMatchesLogin(*this);
}

TEST_F(AllianceScienceTest, AScienceEndsAtItsSixtiethLevel) {
    server.as(otherId(),
              [](devserver::Context member) { devserver::Alliance::of(member).addSciencePoints(2, 73'200); });
    sync();
    EXPECT_EQ(mine().scienceList.at(2).level, 60);
    EXPECT_EQ(donate(2, kGold, DonateType::Diamonds), AT_TOP_LEVEL);
}

TEST_F(AllianceScienceTest, TheMirrorHoldsWhatTheWindowsFetchedAgainstWhatTheyFetchAfterALogin) {
    // A login brings neither the contributions nor the day's donations: only what the windows fetch again shows that
    // the client missed a donation whose reply came cut.
    ASSERT_EQ(donate(2, kGold, DonateType::Diamonds), SUCCESS);
    run(GetMyAllianceInfoCommand{});
    log.expectError("NetErr");
    // The server carries out the donation but its reply is cut. The server then counts 3 + 6 = 9
    // points where the client still has 3.
    server.next<protocol::ScienceDonate>({.cut = true});
    exec(ScienceDonateCommand{{2, kGold, DonateType::Diamonds}});
    sync();
    // Taken before the login, which drops the very values to be compared. The same windows are
    // then fetched again for the other side.
    const Mirror held = Mirror::takeFetched();
    login();
    fetchAsTheWindowsDo(*this, held);
    EXPECT_THAT(held.differencesTo(Mirror::takeFetched(), {}),
                ElementsAre("alliance contribution: 3 against 9", "alliance contribution today: 3 against 9",
                            "alliance donations of 1: 1 against 2", "alliance points of science 2: 3 against 9",
                            "alliance total contribution: 3 against 9"));
}

TEST_F(AllianceScienceTest, TheMirrorComparesTheDonationsAndThePointsOfTheSciencesThatADonationNamedSinceTheLogin) {
    // A login drops the points; a donation names those of its own science alone, and a reply cut leaves them behind.
    login();
    ASSERT_EQ(donate(2, kGold, DonateType::Diamonds), SUCCESS);
    log.expectError("NetErr");
    server.next<protocol::ScienceDonate>({.cut = true});
    exec(ScienceDonateCommand{{2, kGold, DonateType::Diamonds}});
    sync();
    const Mirror held = Mirror::takeFetched();
    login();
    fetchAsTheWindowsDo(*this, held);
    // within limits the fresh side to the sciences whose points were held. The others were dropped
    // by the login and would otherwise show up as differences that no lost reply caused.
    EXPECT_THAT(held.differencesTo(Mirror::takeFetched().within(held, "alliance points of science"), {}),
                ElementsAre("alliance contribution today: 3 against 9", "alliance donations of 1: 1 against 2",
                            "alliance points of science 2: 3 against 9"));
}

TEST_F(AllianceScienceTest, NoticeIsAnnouncedOnlyWhenItChanges) {
    hear(manager(), manager().EVT_TYPE_DONATE_NOTICE);
    run(SetAllianceDonateNotiCommand{{"Armor first"}});
    run(SetAllianceDonateNotiCommand{{"Armor first"}});
    EXPECT_EQ(takeHeard().size(), 1U);
    EXPECT_EQ(other.call(protocol::GetMyAllianceInfo{}).reply.value.value().donateNotice, "Armor first");
}

TEST_F(AllianceScienceTest, TheDaysContributionStopsAtTheMostItCountsWhateverTheAwardsBring) {
    // Two awards from one reply, each near the most that the day's count holds.
    for (int award = 0; award < 2; ++award) AwardDataDecoder::addAWard({.contribution = 1'633'839'730});
    EXPECT_EQ(mine().todayContributionPoint, std::numeric_limits<int>::max());
    EXPECT_EQ(manager().getContributionPoint(), 2 * 1'633'839'730LL);
}

TEST_F(AllianceScienceTest, SciencePointsThatTheServerCountsPastAnIntStopAtTheLargestInt) {
    const int level = mine().scienceList.contains(2) ? mine().scienceList.at(2).level : 0;
    // The first int overflow and the largest unsigned 32-bit value. Cut down to an int they would
    // turn into -2,147,483,648 and -1.
    for (const std::int64_t points : {std::int64_t{0x8000'0000}, std::int64_t{0xffff'ffff}}) {
        SCOPED_TRACE(points);
        ScienceDonateCommand{{2, kGold, DonateType::Diamonds}}.apply(
            {.level = level, .sciencePoint = points, .gems = PlayerInstance::get().getDiamond()});
        EXPECT_EQ(mine().scienceList.at(2).sciencePoint, std::numeric_limits<int>::max());
    }
}

TEST_F(AllianceScienceTest, ShopTakesPointsWithinItsLimits) {
    run(GetAllianceShopInfoCommand{});
    // A reference into the held list, so the count bought today can be watched as it changes.
    // Fetching the shop again while it is in use could leave it dangling.
    const AllianceShopGoodsInfo& goods = box().shopGoodesList.value().front();
    EXPECT_EQ(run(alliance::ExchangeGoodsCommand{goods}).state, LACK_OF_POINTS);
    EXPECT_EQ(run(alliance::ExchangeGoodsCommand{box().shopGoodesList->back()}).state, ALLIANCE_LEVEL_TOO_LOW);

    give({.contribution = 200});
    EXPECT_EQ(manager().getContributionPoint(), 200);
    while (run(alliance::ExchangeGoodsCommand{goods}).state == SUCCESS) continue;
    // The purchases ran until one was refused. That the count equals the limit shows that the
    // daily limit ended them, and not a lack of points.
    const int limit = goods.dailyBuyCountLimit;
    EXPECT_EQ(goods.todayBuiedCount, limit);
    EXPECT_EQ(manager().getContributionPoint(), 200 - limit * goods.needContributionPoint);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(goods.propSid), limit * goods.propCount);
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
