/*
 * Follows one supply stage through a win, the daily limit, a reset and the next day, comparing the
 * client's state with a fresh login on the way. The steps build on each other, so they cannot be
 * reordered.
 */
#include "game/award/award_data_decoder.h"
#include "game/player/player_instance.h"
#include "game/supply/supply_line_manager.h"
#include "game/supply/supply_requests.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using SupplyLine = CityTest;

TEST_F(SupplyLine, AStageIsWonOnceADayAndItsEnergyPaidOnce) {
    SupplyLineManager& line = SupplyLineManager::get();
    EXPECT_FALSE(line.judgeIsAttack());
    EXPECT_EQ(run(ChallengeSupplyLineCommand{{1, fullSquad(1, 1)}}).state, ReturnCode::PLAYER_LEVEL_TOO_LOW);

    const auto squad = givenAVeteran();
    // The server only decides the battle; the client's stars, points and awards change through the
    // two calls made here. A refused challenge has no winner and returns early, leaving the client
    // as it was.
    const auto win = [&] {
        const auto [state, reply] = run(ChallengeSupplyLineCommand{{2, squad}});
        if (!reply.isWinner) return state;
        line.settleWin(2);
        AwardDataDecoder::addAWard(reply.awardData);
        return state;
    };
    const int energy = PlayerInstance::get().getPlayerEnergy();
    EXPECT_EQ(win(), ReturnCode::SUCCESS);
    EXPECT_EQ(line.getSupplyInfoBySid(2).starNum, 3);
    EXPECT_EQ(line.getAllPointCount(), 10);
    EXPECT_EQ(win(), ReturnCode::DAILY_LIMIT);
    EXPECT_EQ(run(ResetSupplyLineCommand{}).state, ReturnCode::DAILY_LIMIT) << "VIP level 0 has no resets";
    expectMirrorMatchesLogin(*this);

    given([](const devserver::Player& player) { player.profile().vipLevel = 5; });
    EXPECT_EQ(run(ResetSupplyLineCommand{}).state, ReturnCode::SUCCESS);
    EXPECT_EQ(SupplyLineManager::getRemainCount(), 1);
    EXPECT_EQ(win(), ReturnCode::SUCCESS);
    // Two wins, but one energy: the win after the reset is free.
    EXPECT_EQ(PlayerInstance::get().getPlayerEnergy(), energy - 1);
    expectMirrorMatchesLogin(*this);

    skip(86'400);
    EXPECT_EQ(line.getAllPointCount(), 11);
    EXPECT_FALSE(line.judgeEnergyIsCostBySid(2));
}

}  // namespace
}  // namespace morvask::test
