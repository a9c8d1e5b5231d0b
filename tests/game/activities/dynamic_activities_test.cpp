/*
 * Drives the timed activities from the client against the devserver and compares three views of
 * them: the server's reply, the client's activity object and the list of open tiles. Tests change
 * the server's state through onServer or given, send a detail or join command, and read the client
 * after the reply or push has been applied. The activity objects belong to the ActivityManager
 * singleton, so a command run through one instance can change what its sibling shows. Several
 * tests end by matching the client's state with that of a login, which catches replies applied
 * differently from how the server stored them.
 */
#include "base/calendar.h"
#include "devserver/activities/progress.h"
#include "game/activities/activity_manager.h"
#include "game/activities/dynamic_requests.h"
#include "game/activities/lottery_data_decoder.h"
#include "game/city/building_diamond_calculation.h"
#include "game/production/production_requests.h"
#include "game/states/daily_states.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using devserver::Context;
using devserver::Player;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum ReturnCode;

class DynamicActivities : public CityTest {
protected:
    // Keeps the order of the list, since the tests compare the order of tiles as well as their
    // presence.
    static std::vector<int> listedSids() {
        std::vector<int> sids;
        for (const AbstractActivityInfo* info : ActivityManager::get().getOpenActList()) sids.push_back(info->getSid());
        return sids;
    }

    // The activity opens on the server; sync() then lets the resulting push reach the client,
    // without which listedSids() could still show the old set.
    void open(int sid) {
        onServer([sid](Context context) { openActivity(context, sid); });
        sync();
    }

    // Running the command also refreshes info itself, so some tests call this just for that effect
    // and drop the returned detail.
    template <class Info>
    typename Info::Detail detailOf(Info& info) {
        return run(GetDynamicDataCommand{info}).reply;
    }

    // choose() turns the player's choice into the request, so its arguments differ by activity:
    // none for a wheel, a tier for a recharge, a resource and a row for collecting. The whole
    // result is returned, as refusals are told by state and successes by reply.
    template <class Info, class... Choice>
    auto join(Info& info, const Choice&... choice) {
        return run(JoinDynamicCommand{info, info.choose(choice...)});
    }

    ActivityManager& activities = ActivityManager::get();
};

// The order is neither that of opening nor that of the sids: 200 is opened before 104 and lands
// right behind 100, while 5 precedes 2 and 4 closes the list.
TEST_F(DynamicActivities, TilesStandInTheOrderOfTheirPriorities) {
    open(200);
    open(104);
    EXPECT_THAT(listedSids(), ElementsAre(1, 5, 2, 3, 100, 200, 101, 102, 103, 104, 105, 106, 107, 108, 4));
}

TEST_F(DynamicActivities, StaggeredSecondInstancesOpenLaterAndRunShortRoundsWithRests) {
    onServer([](Context world) { staggerSecondInstances(world, true); });
    skip(2);
    EXPECT_THAT(listedSids(), Contains(206)) << "its first round starts with the world";
    EXPECT_THAT(listedSids(), Not(Contains(200)));
    skip(300);
    EXPECT_THAT(listedSids(), Contains(200)) << "by push, minutes after the world started";
    // The jumps add up to 2 + 300 + 900 = 1202 seconds, two seconds past the end of the first
    // round of 206. The next jump reaches 3602 seconds, when it is open again.
    skip(1200 - 302 + 2);
    EXPECT_THAT(listedSids(), Not(Contains(206))) << "resting";
    EXPECT_THAT(listedSids(), Contains(200));
    skip(2400);
    EXPECT_THAT(listedSids(), Contains(206)) << "and back";
}

// The race is heard closing and then opening, because a push first clears the previous set and
// then opens what it names. Sid 201 is pushed but gets no tile, and 2 is listed once although its
// pushed end is already reached.
TEST_F(DynamicActivities, APushReplacesTheWholeSetAndEachRecordEndsOnTime) {
    std::vector<bool> openValues;
    ArmsRaceInfo& race = activities.armsRaceInfo;
    race.addEventListener(race.EVT_ACTIVTIY_OPENVALUE_REFRESH, this,
                          [&] { openValues.push_back(race.getOpenValue()); });
    const Seconds now = clock.now() / 1000;
    server.push(playerId(), protocol::ActivityListPush{
                                {{{201, now + 9}, {108, now + 3}, {2, now}, {207, now + 3}, {101, now + 9}}}});
    sync();
    EXPECT_THAT(openValues, ElementsAre(false, true));
    EXPECT_THAT(listedSids(), ElementsAre(1, 5, 2, 3, 101, 207, 108, 4));

    hear(activities.drawDiamondInfo, DynamicActivityInfo::EVT_ACTIVTIY_TIME_REFRESH, "second");
    // Four seconds pass the ends at now + 3, so 207 and 108 drop out, while 101 runs until now +
    // 9. The time event comes once a second, hence four entries.
    runFor(4);
    EXPECT_THAT(listedSids(), ElementsAre(1, 5, 2, 3, 101, 4));
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(DynamicActivities, TheSetIsPushedOnlyWhenARoundEndsAndProgressEndsWithIt) {
    GameOfWarInfo& war = activities.gameOfWarInfo;
    onServer([](Context player) { countAttack(player); });
    Peer other{*this, server, "other"};
    // Stops five seconds before the round ends: the other player must have been sent no list by
    // then, and the counted attack must still be there.
    skip(war.remainingSec() - 5);
    EXPECT_TRUE(other.pushes<protocol::ActivityListPush>().empty());
    EXPECT_EQ(detailOf(war).num, 1);

    // Eight seconds cross the end. One push arrives, the war is open again in a new round, and its
    // count starts from 0.
    runFor(8);
    EXPECT_EQ(other.pushes<protocol::ActivityListPush>().size(), 1U);
    EXPECT_TRUE(war.getOpenValue());
    EXPECT_EQ(detailOf(war).num, 0);

    // The second instance was not opened here, so both the query and the join are refused.
    EXPECT_EQ(run(GetDynamicDataCommand{activities.gameOfWarInfo2}).state, ACTIVITY_CLOSED);
    EXPECT_EQ(join(activities.gameOfWarInfo2, 0).state, ACTIVITY_CLOSED);
}

TEST_F(DynamicActivities, BothWheelsShareOneFreeDrawAndOneLimit) {
    BigWheelInfo& wheel = activities.bigWheelInfo;
    BigWheelInfo& second = activities.bigWheelInfo2;
    open(200);
    EXPECT_FALSE(wheel.judgeHomePage());
    EXPECT_EQ(join(wheel).state, PLAYER_LEVEL_TOO_LOW);

    given([](Player& player) { player.profile().level = 15; });
    const auto prizes = LotteryDataDecoder::decode(detailOf(wheel).prizes);
    EXPECT_EQ(prizes.size(), 12U);
    EXPECT_TRUE(second.judgeHomePage());
    hear(second, second.EVT_ACTIVTIY_HOMEPAGE_TAG_REFRESH, "dot");
    // The free draw is taken on the first wheel, yet the home page dot heard and cleared belongs
    // to the second: the daily state behind both is the same.
    const auto free = join(wheel).reply;
    EXPECT_EQ(free.gems, 200);
    EXPECT_EQ(free.awardData, prizes.at(free.id).awardOf(prizes.at(free.id).count));
    EXPECT_THAT(heard, ElementsAre("dot"));
    EXPECT_FALSE(second.judgeHomePage());

    const std::int64_t held = player().getDiamond();
    // The reply's gems are the balance after the draw, not the price or a difference, so they are
    // compared with held minus the cost.
    EXPECT_EQ(join(second).reply.gems, held - wheel.getCostDiamond());
    expectMirrorMatchesLogin(*this);

    // Puts the shared daily counter at its limit directly instead of drawing that often.
    given([](Player& player) { player.daily().set(DailyKey::BIG_WHEEL_NUM, kBigWheelDrawsPerDay); });
    EXPECT_EQ(join(wheel).state, DAILY_LIMIT);
}

TEST_F(DynamicActivities, DiamondDrawsGrowDearerUntilNoneIsLeft) {
    DrawDiamondInfo& draw = activities.drawDiamondInfo;
    given([](Player& player) { player.profile().gems = 0; });
    EXPECT_EQ(join(draw).state, LACK_OF_DIAMONDS);

    given(enrich);
    // There is no step expression: each reply also describes the next draw, and the loop ends when
    // that says no lottery is left.
    for (protocol::NextDiamondDraw next = detailOf(draw); next.isLottery;) {
        const auto result = join(draw).reply;
        EXPECT_EQ(result.diamond, player().getDiamond() - next.needGems + result.showDiamond);
        // The draw leaves the client's balance as it was, which is why the line above can still
        // read the old one. It must be stored here or the next round would reckon from a stale
        // amount.
        player().setDiamond(result.diamond);
        next = result;
    }
    EXPECT_EQ(detailOf(draw).num, 5);
    EXPECT_EQ(join(draw).state, SOLD_OUT);
    expectMirrorMatchesLogin(*this);
}

TEST_F(DynamicActivities, TheSaleDeliversEachGoodsUpToItsLimit) {
    TimeLimitBuyInfo& sale = activities.timeLimitBuyInfo;
    given(enrich);
    // The offer is a snapshot taken before buying, so each limit is used up in full; the loop
    // further down fetches the detail anew to see the counts.
    for (const auto offered = detailOf(sale); const protocol::TimeLimitGoods& goods : offered.goods) {
        for (int bought = 0; bought < goods.allNum; ++bought) EXPECT_EQ(join(sale, goods).state, SUCCESS);
        EXPECT_EQ(join(sale, goods).state, SOLD_OUT);
    }
    for (const protocol::TimeLimitGoods& goods : detailOf(sale).goods) EXPECT_EQ(goods.hasBuyNum, goods.allNum);
    EXPECT_EQ(join(sale, protocol::TimeLimitGoods{.sid = 999}).state, NOT_FOUND);
    expectMirrorMatchesLogin(*this);
}

TEST_F(DynamicActivities, ARechargeTierIsClaimedOnceAndTheDailyOneEachDay) {
    RechargeInfo& total = activities.cumulativeRechargeInfo;
    RechargeInfo& daily = activities.dailyRechargeInfo;
    onServer([](Context player) { countRecharge(player, 500); });
    // The mark has one bit per tier, so claiming tier 1 gives 0b10. The 500 diamonds reach tier 1
    // but not tier 2, and tier 5 does not exist.
    EXPECT_EQ(join(total, 1).reply.mark, 0b10U);
    EXPECT_EQ(join(total, 1).state, ALREADY_CLAIMED);
    EXPECT_EQ(join(total, 2).state, CONDITIONS_NOT_MET);
    EXPECT_EQ(join(total, 5).state, NOT_FOUND);
    EXPECT_EQ(join(daily, 0).reply.awardData, detailOf(daily).award.at(0).showAward);
    expectMirrorMatchesLogin(*this);

    // A day later the cumulative total still holds 500, while the daily activity has lost both its
    // total and its claim mark.
    skip(kSecondsPerDay);
    EXPECT_EQ(detailOf(total).hasRechargeDiamond, 500);
    EXPECT_EQ(detailOf(daily).hasRechargeDiamond, 0);
    EXPECT_EQ(detailOf(daily).mark, 0U);
}

TEST_F(DynamicActivities, ACollectingClaimMarksOneResourceOfOneInstance) {
    CollectResourceInfo& first = activities.collectResourceInfo;
    CollectResourceInfo& second = activities.collectResourceInfo2;
    open(206);
    onServer([](Context player) {
        // The steel amount is above what 32 bits hold (4'294'967'295), so a count cut to that
        // width would fail the claim of row 3.
        countCollected(player, {{ResourceId::Oil, 20'000'000}, {ResourceId::Steel, 5'000'000'000}});
    });
    // Both details are fetched first because a claim can be marked on the client only in a row
    // that a detail has brought.
    detailOf(first);
    detailOf(second);

    EXPECT_EQ(join(second, ResourceId::Oil, 1).state, SUCCESS);
    EXPECT_EQ(join(second, ResourceId::Oil, 2).state, CONDITIONS_NOT_MET);
    EXPECT_EQ(join(second, ResourceId::Steel, 3).state, SUCCESS);
    EXPECT_TRUE(second.judgeTaskIsGet(ResourceId::Oil, 1));
    EXPECT_EQ(second.getTaskNum(ResourceId::Oil), 1);
    EXPECT_EQ(first.getTaskNum(ResourceId::Oil), 0);
    EXPECT_EQ(detailOf(first).rows[2].awardTag, 0U);
    expectMirrorMatchesLogin(*this);
}

TEST_F(DynamicActivities, ACollectingRowIsOnlyThereOnceADetailHasCome) {
    CollectResourceInfo& collect = activities.collectResourceInfo;
    hear(collect, CollectResourceInfo::EVT_ACTIVTIY_TASK_FINISH_REFRESH, "marked");
    collect.setTaskFinish(ResourceId::Oil, 0b1);
    EXPECT_EQ(collect.getTaskNum(ResourceId::Oil), 0);
    EXPECT_FALSE(collect.judgeTaskIsGet(ResourceId::Oil, 0));

    detailOf(collect);
    // Bits 0, 1, 3 and 4 are set and bit 2 is clear. judgeTaskIsGet() follows the single bits,
    // while getTaskNum() gives 3 and so is no plain count of the set bits.
    collect.setTaskFinish(ResourceId::Oil, 0b1'1011);
    EXPECT_EQ(collect.getTaskNum(ResourceId::Oil), 3);
    EXPECT_TRUE(collect.judgeTaskIsGet(ResourceId::Oil, 3));
    EXPECT_FALSE(collect.judgeTaskIsGet(ResourceId::Oil, 2));
    // 0 and 6 lie just outside the resources that have a row. Setting them must change nothing and
    // send no event, so "marked" is heard once in the whole test.
    for (const auto nothing : {static_cast<ResourceId>(0), static_cast<ResourceId>(6)}) {
        collect.setTaskFinish(nothing, 0b1);
        EXPECT_EQ(collect.getTaskNum(nothing), 0);
        EXPECT_FALSE(collect.judgeTaskIsGet(nothing, 0));
    }
    EXPECT_THAT(heard, ElementsAre("marked"));
    EXPECT_EQ(CollectResourceInfo::getTaskConditon(7), 120'000'000);
    EXPECT_EQ(CollectResourceInfo::getTaskConditon(), 5'000'000);
}

TEST_F(DynamicActivities, TheArmsRaceCountsTheAircraftThatAreFinished) {
    ArmsRaceInfo& race = activities.armsRaceInfo;
    given(enrich);
    const protocol::ArmsRaceTier tier = detailOf(race).tiers.at(0);
    EXPECT_EQ(join(race, 0).state, CONDITIONS_NOT_MET);

    const BuildingId hangar{2};
    const auto order = run(RecruitCommand{tier.recruitSid, hangar, tier.needNum}).reply;
    // The order is placed but still running, so it counts for nothing until the speed-up finishes
    // it.
    EXPECT_EQ(detailOf(race).tiers.at(0).recruitNum, 0);
    run(SpeedRecruitCommand{order.queueId});
    // Refreshes the race after the speed-up; the two checks below read the client's copy of the
    // tiers.
    detailOf(race);
    EXPECT_TRUE(race.judgeIsGetAward(0));
    EXPECT_FALSE(race.judgeIsGetAward(1));
    EXPECT_EQ(join(race, 0).state, SUCCESS);
    // Read before another detail is fetched, this shows that the claim's reply marks the tier on
    // the client; the later detail shows that the server kept it too.
    EXPECT_TRUE(race.getDataByIndex(0)->isGet);
    EXPECT_EQ(player().getAircraftNumBySid(tier.getSid), tier.getNum);
    EXPECT_TRUE(detailOf(race).tiers.at(0).isGet);
    expectMirrorMatchesLogin(*this);
}

TEST_F(DynamicActivities, RapidDevelopmentShortensTimesAlikeOnBothSides) {
    // Taken before the activity opens, so the client's factor is measured against its own usual
    // time, whatever else shortens it. With 104 open, both sides must use 0.8, or the client would
    // show times that the server does not keep.
    const double usual = BuildingDiamondCalculation::BuildConstructActualTime(1000);
    open(104);
    EXPECT_DOUBLE_EQ(BuildingDiamondCalculation::BuildConstructActualTime(1000), usual * 0.8);
    onServer([](Context player) { EXPECT_EQ(Player{player}.durationFactor(), 0.8); });
}

}  // namespace
}  // namespace morvask::test
