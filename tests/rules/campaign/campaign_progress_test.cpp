/*
 * Checks how stars are read from the login record and how finishing battles changes them. A
 * finished battle without a star entry counts as three stars, so an entry is needed just for a
 * lower result.
 */
#include "rules/campaign/campaign_progress.h"
#include "support/folders.h"

namespace morvask::test {
namespace {

TEST(CampaignProgress, ReadsTheBitsAndStarsOfTheLoginRecord) {
    // Battles 31 and 32 are finished; 32 and the unfinished 5 have star entries; box 1 of chapter 4 is claimed.
    ByteArray bytes = ByteArray::fromHex("0002 00000000 80000000 00000001 00000001  0002 0020 02 0005 01  01 04 02");
    const auto progress = protocol::decode<protocol::BattlesInfo>(bytes);

    EXPECT_EQ(campaign::getStar(progress, 31), 3);
    EXPECT_EQ(campaign::getStar(progress, 32), 2);
    EXPECT_EQ(campaign::getStar(progress, 5), 0);
    EXPECT_TRUE(campaign::getStarAwardIsGet(progress, 4, 1));
    EXPECT_FALSE(campaign::getStarAwardIsGet(progress, 4, 0));
}

TEST(CampaignProgress, AWorseResultNeverLowersTheStars) {
    protocol::BattlesInfo progress;
    for (const auto& [won, kept] : {std::pair{2, 2}, {1, 2}, {3, 3}, {1, 3}}) {
        campaign::setBattleFinished(progress, 7, won);
        EXPECT_EQ(campaign::getStar(progress, 7), kept);
    }
    // Reaching three stars leaves no entry behind.
    EXPECT_TRUE(progress.startInfos.empty());

    useBuiltTables();
    for (const BattleRow& battle : Battle_temp) campaign::setBattleFinished(progress, battle.sid, 3);
    EXPECT_EQ(campaign::getTotalStar(progress), 624);
}

}  // namespace
}  // namespace morvask::test
