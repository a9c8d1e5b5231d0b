/*
 * Checks the main tasks, first the static table and then the player's path through it. The fixture
 * prepares a player on the server, logs in and enters the home page, where the client asks for the
 * tasks that have become open. `TaskManager` then marks tasks as met when the player's state
 * changes and sends the claims, whose results reach the feedback recorder and a guide, if one is
 * running. Server changes must therefore come before the login, and a short run of the clock must
 * follow each step that sends requests.
 */
#include "base/event_types.h"
#include "devserver/player/player.h"
#include "game/battle/fight_data.h"
#include "game/battle/fight_events.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/error_code.h"
#include "game/guide_link.h"
#include "game/player/player_instance.h"
#include "game/tasks/task_manager.h"
#include "game/tasks/task_requests.h"
#include "protocol/player/player_pushes.h"
#include "services/language.h"
#include "support/mirror.h"

namespace morvask::test {
namespace {

using devserver::Player;
using testing::ElementsAre;

constexpr int kFirstHangar = taskRange::PLANEFACTORY.first;

class RunningGuide : public GuideLink {
public:
    bool isGuide() const override { return true; }
    void init(int) override {}
    void hideHollowMask() override {}
    void reset() override {}
    // Turns the flag into a word, so that a test can compare the whole sequence of calls as one
    // list.
    void taskCompleted(bool isRewarded) override { heard.emplace_back(isRewarded ? "completed" : "refused"); }
    void taskAwardShown() override { heard.emplace_back("shown"); }

    std::vector<std::string> heard;
};

class MainTaskTest : public GameTest {
protected:
    static TaskManager& manager() { return TaskManager::get(); }
    // Throws if the task is not held, so a missing task cannot pass for an unmet one.
    static bool isMet(int sid) { return manager().getPlayerMainTask().at(sid).finish; }

    /// Changes the player on the server, logs in and enters the home page.
    void enterWith(const std::function<void(const Player&)>& change) {
        // The login has to come first, as the event makes the client work on the data it has
        // loaded. The short run lets the requests that follow be answered.
        given(change);
        CommonBroadcast::get().dispatchEvent(MAINSCENE_ENTER);
        runFor(0.2);
    }

    void enterHolding(const std::vector<int>& sids) {
        // Replaces the held list rather than adding to it. Entering the page may still bring in
        // further open tasks.
        enterWith([&](const Player& player) { player.record().task.held = sids; });
    }

    void claim(int sid) {
        manager().finishTask(sid);
        runFor(0.2);
    }
};

TEST_F(MainTaskTest, EveryRowCanBeReachedAndFitsItsCategory) {
    using namespace taskRange;
    using enum TaskCondition::Kind;
    tasks::FinishedWords finished;
    int reached = 0;
    // Repeats until a pass opens nothing new, since finishing a row may open one that stands
    // earlier in the table. Starting at -1 lets the first pass run. The count relies on `isOpen`
    // refusing finished rows; otherwise they would be counted again and the loop would not end.
    for (int before = -1; reached > before;) {
        before = reached;
        for (const TaskRow& row : TaskData) {
            if (!tasks::isOpen(finished, row)) continue;
            tasks::setFinished(finished, row.sid);
            ++reached;
        }
    }
    EXPECT_EQ(reached, 560);
    EXPECT_FALSE(tasks::isFinished(finished, 0));

    const std::pair<TaskRange, BuildingKind> buildings[] = {
        {CENTER, BuildingKind::CommandCentre},   {GOLD, BuildingKind::Mint},
        {STEEL, BuildingKind::SteelPlant},       {OIL, BuildingKind::OilPlant},
        {SILICON, BuildingKind::AluminiumPlant}, {TATI, BuildingKind::TitaniumPlant},
        {STUDY, BuildingKind::ResearchCentre},   {STORE, BuildingKind::Warehouse},
        {PLANEFACTORY, BuildingKind::Hangar}};
    for (const TaskRow& row : TaskData) {
        SCOPED_TRACE(row.sid);
        const TaskCondition& condition = row.initCondition;
        // Comparing two truth values checks both directions: a row of this kind outside the range
        // fails, and so does a row of another kind inside it.
        EXPECT_EQ(condition.kind == SECTION, POINT.contains(row.sid));
        EXPECT_EQ(condition.kind == ATTACK_NPC, MAXNPC.contains(row.sid));
        EXPECT_EQ(condition.kind == AIRCRAFT, PLANENUM.contains(row.sid));
        EXPECT_EQ(condition.kind == YEILD, RESOURCENUM.contains(row.sid));
        for (const auto& [range, kind] : buildings) {
            EXPECT_EQ(condition.kind == BUILDING && condition.p1 == static_cast<int>(kind), range.contains(row.sid));
        }
        for (const auto& [sid, count] : row.reward.props) EXPECT_TRUE(Prop_temp.find(sid));
    }
}

TEST_F(MainTaskTest, BeginnerClaimsThreeInTurnUnderTheGuide) {
    enterWith([](const Player& player) {
        for (const int battle : {1, 2}) campaign::setBattleFinished(player.record().battlesInfo, battle, 3);
        player.buildings()[fixedBldLocation::center].level = 5;
        player.buildings()[101] = {BuildingKind::SteelPlant, BuildingId{3}, 1, 101};
        player.buildings()[102] = {BuildingKind::OilPlant, BuildingId{4}, 1, 102};
        player.buildings()[103] = {BuildingKind::AluminiumPlant, BuildingId{5}, 1, 103};
    });
    // The guide is not handed to anything, yet it hears of the claims, so it has to exist before
    // the first one and outlive the last.
    RunningGuide guide;
    for (int round = 0; round < 3; ++round) {
        ASSERT_FALSE(manager().getFinishedTask().empty());
        // Read anew in each round, because a claim takes its task off the list and may add a
        // successor.
        const int sid = manager().getFinishedTask().front();
        claim(sid);
        EXPECT_TRUE(manager().isTaskFinished(sid));
        EXPECT_EQ(feedback.taskAwards.back(), TaskData.at(sid).reward);
        feedback.closeTaskAward();
    }
    EXPECT_THAT(guide.heard, ElementsAre("completed", "shown", "completed", "shown", "completed", "shown"));
    EXPECT_EQ(feedback.levelUps, 0);
    expectMirrorMatchesLogin(*this);
}

TEST_F(MainTaskTest, ClaimUnlocksTheSuccessorAndShowsALevelGained) {
    enterWith([](const Player& player) { campaign::setBattleFinished(player.record().battlesInfo, 1, 3); });
    EXPECT_FALSE(manager().isTaskHave(1));
    EXPECT_EQ(manager().getPlayerMainTask().at(kFirstHangar).kind, TaskGroup::Base);
    claim(kFirstHangar);
    feedback.closeTaskAward();
    EXPECT_EQ(feedback.levelUps, 0);

    // Battle 1 was won before the task was granted, so the task arrives already met.
    ASSERT_TRUE(isMet(1));
    claim(1);
    feedback.closeTaskAward();
    EXPECT_EQ(feedback.levelUps, 1);
    EXPECT_EQ(PlayerInstance::get().getAircraftNumBySid(5), 3);
    EXPECT_EQ(run(FinishTaskCommand{{1}}).state, ReturnCode::ALREADY_CLAIMED);
    expectMirrorMatchesLogin(*this);
}

TEST_F(MainTaskTest, ServerChecksGrantsAndClaims) {
    // The server grants only what is open to this player: of the three sids asked for, 150 alone
    // comes back.
    EXPECT_THAT(run(GetTaskCommand{{{{2, 150, 9999}}}}).reply.sids, ElementsAre(150));
    EXPECT_EQ(run(FinishTaskCommand{{kFirstHangar}}).state, ReturnCode::NOT_FOUND);
    enterHolding({150, 9999});
    EXPECT_FALSE(manager().isTaskHave(9999));

    // The refused finish above left an alert, which would spoil the count below.
    feedback.alerts.clear();
    RunningGuide guide;
    claim(150);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, ErrorCode::getErrInfo(ReturnCode::CONDITIONS_NOT_MET));
    EXPECT_THAT(feedback.toasts, ElementsAre(Language::get("uy81")));
    EXPECT_THAT(guide.heard, ElementsAre("refused"));
    EXPECT_TRUE(manager().isTaskHave(150));
}

TEST_F(MainTaskTest, RefusedGrantIsAskedForAgain) {
    // Queued before entering, because entering the page sends the request that is to be refused.
    server.next<protocol::GetTask>({.refusal = ReturnCode::OTHER});
    enterHolding({kFirstHangar});
    EXPECT_THAT(manager().getFinishedTask(), ElementsAre(kFirstHangar));
    EXPECT_FALSE(manager().isTaskHave(150));
    for (int i = 0; i < 2; ++i) {
        manager().flushData();
        sync();
    }
    EXPECT_EQ(manager().getMinSidTask(), 150);
    // The refused request and one repeat. The second flush finds 150 already held and asks for
    // nothing.
    EXPECT_EQ(server.count<protocol::GetTask>(), 2);
}

TEST_F(MainTaskTest, ConditionsFollowWhatThePlayerDoes) {
    constexpr int kThirtyAircraft = 650;
    constexpr int kIronOutput = 750;
    enterHolding({1, 150, kThirtyAircraft, kIronOutput});
    PlayerInstance& player = PlayerInstance::get();

    player.addAircraftNum(1, 30 - player.getAircraftNumBySid(1));
    EXPECT_TRUE(isMet(kThirtyAircraft));
    // Falling from 30 to 29 takes the mark away again: a met condition is not kept until the
    // claim.
    player.addAircraftNum(1, -1);
    EXPECT_FALSE(isMet(kThirtyAircraft));

    // The command centre makes 300 of each resource an hour for each level; the task asks for 1500.
    for (int level = 2; level <= 5; ++level) {
        // Checked before each upgrade, so at levels 1 to 4. Level 4 gives 1,200, still short of
        // the 1,500 that level 5 reaches.
        EXPECT_FALSE(isMet(kIronOutput));
        player.buildingLvlUp(fixedBldLocation::center);
        EXPECT_TRUE(isMet(150));
    }
    EXPECT_TRUE(isMet(kIronOutput));

    BattlesInfoMgr::get().setBattleFinished(1, 3);
    // The won battle is already stored, but an arena fight does not make the task look at it; only
    // the chapter event below does.
    CommonBroadcast::get().dispatchEvent(EVENT_FIGHT_COMPLETE, FightType::FIGHT_TYPE_ARENA);
    EXPECT_FALSE(isMet(1));
    CommonBroadcast::get().dispatchEvent(EVENT_FIGHT_COMPLETE, FightType::FIGHT_TYPE_CHAPTER);
    EXPECT_TRUE(isMet(1));
}

TEST_F(MainTaskTest, EachResourcePointTaskNeedsAnAttackOfItsOwn) {
    enterHolding({101, 102});
    // The assignment inside the braces sets the server's record and fills the push with the same
    // value, so the two sides agree in the comparison at the end.
    onServer(
        [](devserver::Context player) { player.push(protocol::AttackedNpcPush{Player{player}.city().npcMaxLvl = 9}); });
    sync();
    EXPECT_TRUE(isMet(102));
    // Claiming 101 spends the attack that had met both tasks, so 102 needs another.
    claim(101);
    EXPECT_FALSE(isMet(102));
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
