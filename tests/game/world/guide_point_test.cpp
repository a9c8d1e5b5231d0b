// The beginners' guide's resource point and march, which live in the client alone.

#include "game/guide_link.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "protocol/world/march_messages.h"
#include "protocol/world/world_messages.h"
#include "support/world_test.h"

namespace morvask::test {
namespace {

using namespace protocol;
using Queue = ArmyTaskQueueManager;
constexpr std::int64_t kGuideMarch = WorldMapMgr::ARMY_QUEUE_ITEM_ID;

// `isRunning` can be switched off in the middle of a test, to see what the map does once the guide
// has ended.
struct RunningGuide : GuideLink {
    bool isGuide() const override { return isRunning; }
    void init(int) override {}
    void hideHollowMask() override {}
    void reset() override {}

    bool isRunning = true;
};

class GuidePointTest : public WorldTest {
protected:
    // The `guide` member is built before this body runs, so the map is extended while a guide is
    // already running.
    GuidePointTest() {
        map().extendForGuide();
        map().addEventListener(WorldMapMgr::EVT_TYPE_NODE_INFO_UPDATED, this,
                               [this](MapCell cell) { heard.push_back(fmt::format("cell {},{}", cell.x, cell.y)); });
    }

    static WorldMapMgr& map() { return WorldMapMgr::get(); }
    static Queue& queue() { return Queue::get(); }

    void hearGuideMarch() {
        for (const auto& [event, name] : {std::pair{Queue::EVT_START_BATTLE_REFRESH, "added"},
                                          {Queue::EVT_START_BACK_REFRESH, "turned"},
                                          {Queue::EVT_BATTLE_REMAIN_TIME, "out"},
                                          {Queue::EVT_BATTLE_OVER, "arrived"},
                                          {Queue::EVT_STATION_REMAIN_TIME, "collecting"},
                                          {Queue::EVT_STATION_OVER, "full"},
                                          {Queue::EVT_BACK_REMAIN_TIME, "back"},
                                          {Queue::EVT_BACK_OVER_TIME, "gone"}}) {
            // Each event is heard twice, in its general form and in the form addressed to the
            // guide's march, whose names end in "-1". The expected lists thus also fix which of
            // the two is raised first.
            hear(queue(), event, name);
            hear(queue(), event.of(kGuideMarch), name + std::string{"-1"});
        }
        hear(queue(), Queue::EVT_HOMEPAGE_RIGHT_BAR, "bar");
    }
    Names heardAfter(double seconds) {
        skip(seconds);
        return takeHeard();
    }

    RunningGuide guide;
};

TEST_F(GuidePointTest, ThePointLiesDiagonallyBesideTheCityAndStepsInwardAtTheFarEdges) {
    const struct {
        MapCell city, point;
    } cases[]{{{100, 100}, {101, 101}}, {{599, 599}, {598, 598}}, {{598, 10}, {599, 11}}, {{1, 599}, {2, 598}}};
    // Each axis is treated by itself: one step up, or one step down from 599. So 598 still goes to
    // 599, while city (1, 599) gives (2, 598).
    for (const auto& [city, point] : cases) {
        PlayerInstance::get().setWorldPosition(city.x, city.y);
        map().generateGuidNode();
        ASSERT_EQ(map().getGuideNodePosition(), point) << city.x << "," << city.y;
        const NodeInfo* node = map().getNodeData(point);
        ASSERT_TRUE(node && node->resLoc());
        EXPECT_EQ(node->resLoc()->resType, MapNodeResLocType::RES_STEEL);
        EXPECT_EQ(node->lvl, 2);
        // Clears the point so that the next row places its own.
        map().destoryGuideNode();
    }
}

TEST_F(GuidePointTest, WhatTheServerSaysOfTheCellWaitsUntilThePointIsTakenAway) {
    const MapCell cell = freeCell();
    // Puts the city one step back on both axes, so that the point falls on the chosen free cell.
    PlayerInstance::get().setWorldPosition(cell.x - 1, cell.y - 1);
    map().generateGuidNode();
    ASSERT_EQ(map().getGuideNodePosition(), cell);
    EXPECT_EQ(takeHeard(), Names{fmt::format("cell {},{}", cell.x, cell.y)});
    // Called for its side effect: looking at a cell makes the map ask the server about it.
    map().getNodeData(cell);
    sync();
    EXPECT_EQ(server.count<GetMapNodeListData>(), 1) << "the map goes on asking for the cell";
    // While the point stands, the server's node is kept aside: no event is raised and the cell
    // still shows level 2. Removing the point brings level 9 to light.
    map().setNodeData(cell, NodeInfo{.lvl = 9, .x = cell.x, .y = cell.y});
    EXPECT_EQ(takeHeard(), Names{});
    EXPECT_EQ(map().getNodeData(cell)->lvl, 2);

    map().destoryGuideNode();
    EXPECT_EQ(map().getNodeData(cell)->lvl, 9);
    map().destoryGuideNode();
    EXPECT_EQ(map().getNodeData(cell)->lvl, 9) << "a second removal changes nothing";
    EXPECT_EQ(map().getGuideNodePosition(), std::nullopt);

    map().generateGuidNode();
    // The interval is in milliseconds and the skip in seconds. The extra second takes the clock
    // past it, so that looking at the cell sends a new request.
    skip(WorldMapMgr::kUpdateInterval / 1000 + 1);
    map().getNodeData(cell);
    sync();
    map().destoryGuideNode();
    // The empty answer has replaced the level 9 node that was kept from before.
    EXPECT_EQ(map().getNodeData(cell), nullptr) << "an empty answer empties the cell";

    map().generateGuidNode();
    // The point is still placed here; ending the guide alone is enough for the server's node to
    // take the cell at once.
    guide.isRunning = false;
    map().setNodeData(cell, NodeInfo{.lvl = 4, .x = cell.x, .y = cell.y});
    EXPECT_EQ(map().getNodeData(cell)->lvl, 4) << "after the guide the server's word counts";
}

TEST_F(GuidePointTest, TheMarchGoesOutCollectsAndComesHomeWithoutARequest) {
    map().generateGuidNode();
    // Drops the cell event of the placement, so that the first list holds only what the march
    // raises.
    takeHeard();
    hearGuideMarch();
    map().addGuideArmayTask();
    const ArmyTaskQueueItem* march = queue().find(kGuideMarch);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->cell(), *map().getGuideNodePosition());
    EXPECT_EQ(march->status, MarchStatus::Outbound);
    EXPECT_TRUE(queue().getData());
    EXPECT_EQ(takeHeard(), Names{"added"});
    EXPECT_EQ(heardAfter(1), (Names{"out-1", "out", "bar"}));
    // On arrival the march settles by itself, where an ordinary one waits for a push. That is why
    // both the arrival and the start of collecting fall into the same second.
    EXPECT_EQ(heardAfter(1), (Names{"arrived-1", "arrived", "bar", "arrived-1", "arrived", "bar", "collecting-1"}));
    EXPECT_EQ(queue().find(kGuideMarch)->status, MarchStatus::Stationed);
    EXPECT_EQ(heardAfter(1), (Names{"full-1", "full", "bar"})) << "it carries nothing, so it is full at once";

    map().addGuideBackTask();
    // The guide asks for the way home itself; the march would otherwise stay stationed, even when
    // full.
    EXPECT_EQ(takeHeard(), (Names{"arrived", "turned", "back-1"}));
    EXPECT_EQ(heardAfter(1), (Names{"back-1", "back", "bar"}));
    EXPECT_EQ(heardAfter(1), (Names{"gone-1", "gone", "bar"}));
    EXPECT_FALSE(queue().judgeIsTask());
    // Neither sending nor recalling may reach the server, which knows nothing of this march.
    EXPECT_EQ(server.count<SendArmy>() + server.count<Withdraw>(), 0);
}

TEST_F(GuidePointTest, TheCollectingLegIsMadeWhenTheMarchIsMissing) {
    map().addGuideCollectionTask();
    const ArmyTaskQueueItem* march = queue().find(kGuideMarch);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->status, MarchStatus::Stationed);
    // With no point to stand on, the cell keeps its default value.
    EXPECT_EQ(march->cell(), MapCell{}) << "no point is placed";
    EXPECT_EQ(march->sourceId, UserInfo::get().id);
}

TEST_F(GuidePointTest, ARemovedMarchDoesNotComeBackToCollect) {
    map().addGuideArmayTask();
    // The way out takes two seconds, so the march is removed halfway. The longer skip below passes
    // the moment of arrival, when a leftover timer could have put it back as stationed.
    skip(1);
    map().removeGuideArmyTask();
    EXPECT_FALSE(queue().find(kGuideMarch));
    skip(3);
    EXPECT_FALSE(queue().judgeIsTask());
}

}  // namespace
}  // namespace morvask::test
