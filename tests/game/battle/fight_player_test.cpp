/*
 * Plays a two-round battle through FightPlayer and checks what the scene is shown, at what time,
 * and how the end is announced. play() loads the fixture's data into the simulation and starts it,
 * pass() steps the frames, RecordedScene turns scene calls into timed text, and the quit event
 * lands in ends. Changes to data therefore have to come before play().
 */
#include "game/battle/fight_player.h"
#include "game/battle/adapter_local.h"
#include "services/language.h"
#include "support/game_test.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

/// Keeps what it is shown, with the time in tenths of a second.
struct RecordedScene final : FightScene {
    void initFightData(const BattleRecord&) override { note("init"); }
    void start() override { note("start"); }
    void setRound(int round) override {
        // Throws before note(), so a round that fails leaves no entry in shown.
        if (failsOnRounds) throw std::runtime_error{"no round label"};
        note(fmt::format("round {}", round));
    }
    void attack(const AttackRecord& attack) override { note(fmt::format("{} fires", attack.src.attackEffName)); }
    void beAttack(const AttackRecord& attack) override { note(fmt::format("{} left", attack.desList[0].count)); }

    void note(const std::string& what) {
        // The added 20 ms let an event that comes slightly early count for its tenth: 1390 ms
        // gives 1410 / 100 = 14, where plain division would give 13.
        shown.push_back(fmt::format("{} {}", (TimeUtils::getSyncMillis() - began + 20) / 100, what));
    }

    Millis began = TimeUtils::getSyncMillis();
    bool failsOnRounds = false;
    std::vector<std::string> shown;
};

class FightPlayback : public GameTest {
protected:
    FightPlayback() {
        CommonBroadcast::get().addEventListener(EVENT_FIGHT_SCENE_QUIT, this,
                                                [this](const std::optional<EndData>& end) { ends.push_back(end); });
        data.fightInitData.winner = 1;
        data.fightInitData.camp1.id = PlayerId{playerId()};
        // Camp 1 hits for 10 and each craft of camp 2 has 10 hit points, so two shots decide the
        // battle: 2, 1, 0 left. The one shot back takes 1 of 100.
        data.fightInitData.camp1.aircrafts[0] = {.sid = 1, .count = 1, .singleAttack = 10, .singleHp = 100};
        data.fightInitData.camp2.aircrafts[0] = {.sid = 1, .count = 2, .singleAttack = 1, .singleHp = 10};
    }

    void play(FightPlayer& fightPlayer) {
        fightPlayer.simulation().init(data);
        fightPlayer.simulation().start();
        fightPlayer.startPlay();
    }

    void pass(double seconds) {
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) step();
    }

    FightData data;
    RecordedScene scene;
    // Built from scene, so it has to be declared after it.
    FightPlayer player{scene};
    std::vector<std::optional<EndData>> ends;
};

TEST_F(FightPlayback, ShowsEachStepInItsTimeAndEndsWithTheResult) {
    play(player);
    pass(7.3);
    EXPECT_THAT(scene.shown,
                ElementsAre("0 init", "0 start", "14 round 1", "14 MachineGun fires", "22 1 left",
                            "34 MachineGun fires", "42 1 left", "54 round 2", "54 MachineGun fires", "62 0 left"));
    EXPECT_TRUE(ends.empty());

    pass(0.3);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].value().isWinner);
    // The end data keeps the count from the start of the battle, though the scene last showed 0
    // left.
    EXPECT_EQ(ends[0]->camps.camp2.aircrafts[0].count, 2);
}

TEST_F(FightPlayback, AResultThatDiffersFromTheServersEndsInAnAlert) {
    // The simulation still lets camp 1 win, which contradicts this.
    data.fightInitData.winner = 2;
    play(player);
    pass(8);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, Language::get("ug400"));
    EXPECT_TRUE(ends.empty());

    feedback.alerts[0].onClosed(true);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_FALSE(ends[0]);
}

TEST_F(FightPlayback, SkippingEndsAtOnceWithTheServersResult) {
    data.fightInitData.winner = 2;
    data.endData = EndData{.isWinner = false, .starNum = 2};
    play(player);
    pass(2);
    int answers = 0;
    exec(SkipFightCommand{}, {this, [&] { ++answers; }});
    exec(SkipFightCommand{}, {this, [&] { ++answers; }});
    pass(8);

    EXPECT_EQ(answers, 1);
    // The skip comes at 2 seconds, so the hit due at 2.2 is not shown.
    EXPECT_EQ(scene.shown.back(), "14 MachineGun fires");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0].value().starNum, 2);
}

TEST_F(FightPlayback, LeavingStopsThisBattleButNotTheReplayThatReplacesIt) {
    play(player);
    pass(2);
    RecordedScene replayScene;
    FightPlayer replay{replayScene};
    play(replay);
    // The replay is already running here: stopping the first player must leave the replay able to
    // answer the skip below.
    player.stopPlay();
    pass(1);
    exec(SkipFightCommand{});
    pass(8);

    EXPECT_EQ(scene.shown.size(), 4U);
    EXPECT_THAT(replayScene.shown, ElementsAre("0 init", "0 start"));
    EXPECT_EQ(ends.size(), 1U);
}

TEST_F(FightPlayback, AnActionThatFailsIsLoggedAndPlayGoesOn) {
    scene.failsOnRounds = true;
    log.expectError("execFightActionErr");
    play(player);
    pass(8);
    // A full battle makes ten entries; the two round labels are lost.
    EXPECT_EQ(scene.shown.size(), 8U);
    EXPECT_EQ(ends.size(), 1U);
}

}  // namespace
}  // namespace morvask::test
