// The second client keeps time as a device does, whatever the test's own process is doing meanwhile, and watches its
// connection as the game does after a login.

#include <chrono>
#include <sstream>
#include <thread>

#include "game/connection/heart_beater.h"
#include "protocol/login/login.h"
#include "support/scoped_variable.h"
#include "support/screen_test.h"
#include "support/second_client.h"

namespace morvask::test {
namespace {

class SecondClientClock : public ScreenTest {};

TEST_F(SecondClientClock, RunsNoFasterThanTheWallWhileTheTestPollsNothing) {
    SecondClient other{*this, server, "other"};
    // The test's process is busy with something else and answers none of the other client's requests, as while it
    // starts a client of its own on a loaded machine. Before, the other client's frames came as fast as its idle
    // loop turned, so its heartbeat gave up on the unanswered server in a fraction of the heartbeat's time.
    constexpr auto kBusy = std::chrono::seconds{2};
    std::this_thread::sleep_for(kBusy);
    std::istringstream said{other.ask("clock?")};
    long long game = 0;
    long long wall = 0;
    said >> game >> wall;
    ASSERT_GE(wall, std::chrono::milliseconds{kBusy}.count());
    // One frame's step may be ahead.
    EXPECT_LE(game, wall + 1000 / kFramesPerSecond + 1) << "the game's clock ran ahead of the wall";
}

// A run split into shards (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX) gave the other side the shard too, which then held
// no test to run and ended at once.
TEST_F(SecondClientClock, StartsWhateverShardOfTheTestsThisRunIs) {
    const ScopedVariable shards{"GTEST_TOTAL_SHARDS", "4"};
    const ScopedVariable shard{"GTEST_SHARD_INDEX", "3"};
    SecondClient other{*this, server, "other"};
    other.open("home");
    EXPECT_NE(other.playerId(), 0);
}

TEST_F(SecondClientClock, BeatsItsHeartOnceLoggedIn) {
    SecondClient other{*this, server, "other"};
    const int before = server.count<protocol::HeartBeat>();
    other.runFor(HeartBeater::HEART_BEAT_CHECK_INTERVAL_SEC + 1);
    EXPECT_GT(server.count<protocol::HeartBeat>(), before);
}

}  // namespace
}  // namespace morvask::test
