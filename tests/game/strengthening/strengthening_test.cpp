/*
 * Drives aircraft strengthening and the transport line whose wins award prop 204, the material
 * that strengthening spends. Most commands go through `run` to the test server, and the tests then
 * check the return code and what the client's managers hold. One test skips the server and applies
 * a malformed reply by hand. Elsewhere the order of calls matters, because upgrades use up the
 * props and wins use up the day's limit.
 */
#include "game/player/user_info.h"
#include "game/props/props_info_mgr.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/strengthening/strengthening_requests.h"
#include "game/strengthening/transport_line_manager.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using protocol::FighterAttr;
using Laboratory = CityTest;

TEST_F(Laboratory, ATierCannotPassTheOneBelowAndDiamondsBuyMissingCores) {
    given([](const devserver::Player& player) { player.addProps(204, 2); });
    const auto raise = [this](int tier, FighterAttr attribute, bool useGems = false) {
        return run(StrengthUpgradeAttrCommand{{tier, attribute, useGems}}).state;
    };
    EXPECT_EQ(raise(1, FighterAttr::Attack), ReturnCode::SUCCESS);
    // Tier 1 has an attack level but no hp level yet, so tier 2 is locked for hp and open for
    // attack: the lock goes by attribute.
    EXPECT_EQ(raise(2, FighterAttr::Hp), ReturnCode::LOCKED);
    EXPECT_EQ(raise(2, FighterAttr::Attack), ReturnCode::SUCCESS);
    // The two upgrades that succeeded have left too few of the two props given at the start.
    EXPECT_EQ(raise(1, FighterAttr::Hp), ReturnCode::LACK_OF_ITEMS);
    EXPECT_EQ(raise(6, FighterAttr::Hp, true), ReturnCode::NOT_FOUND);

    // Read after the refused calls, so that the drop checked below belongs to the one purchase.
    const std::int64_t gems = UserInfo::get().gems;
    EXPECT_EQ(raise(1, FighterAttr::Hp, true), ReturnCode::SUCCESS);
    EXPECT_LT(UserInfo::get().gems, gems);
    EXPECT_EQ(AircraftStrengManager::get().getAddHpFormSid(1), 1.5);
    EXPECT_EQ(AircraftStrengManager::get().getAddHpFormSid(5), 0);
    PropsInfoMgr::get().setPlayerPropByID(204, 0);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Laboratory, AStrengtheningOfATierOrAnAttributeThatTheLaboratoryLacksIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    const std::int64_t gems = UserInfo::get().gems;
    const struct {
        int tier;
        FighterAttr attribute;
    } strengthenings[]{{0, FighterAttr::Attack},
                       {6, FighterAttr::Hp},
                       {-1, FighterAttr::Attack},
                       {127, FighterAttr::Hp},
                       {1, FighterAttr{2}}};
    for (const auto& [tier, attribute] : strengthenings) {
        SCOPED_TRACE(fmt::format("tier {}, attribute {}", tier, static_cast<int>(attribute)));
        const StrengthUpgradeAttrCommand strengthening{{tier, attribute}};
        // The reply also carries a gem balance. If `apply` stored it before looking up the tier
        // and attribute, the exception would come too late and the next check would fail.
        EXPECT_THROW(strengthening.apply({.gems = 50}), std::out_of_range);
        EXPECT_EQ(UserInfo::get().gems, gems);
        const AircraftStrengInfo levels = AircraftStrengManager::get().getStrengInfo(tier);
        EXPECT_EQ(std::pair(levels.atkLevel, levels.hpLevel), std::pair(0, 0));
    }
}

TEST_F(Laboratory, ATransportLineIsWonSoManyTimesADay) {
    const ChallengeTransCommand challenge{{1, givenAVeteran()}};
    const int limit = run(GetTransInfoCommand{}).reply.lines.at(0).maxNum;
    EXPECT_FALSE(run(ChallengeTransCommand{{1, fullSquad(1, 1)}}).reply.isWinner);
    // The lost battle above does not count: the full number of wins still goes through after it.
    for (int won = 0; won < limit; ++won) EXPECT_EQ(run(challenge).reply.awardData.props.at(0).sid, 204);
    EXPECT_EQ(run(challenge).state, ReturnCode::DAILY_LIMIT);

    run(GetTransInfoCommand{});
    EXPECT_EQ(TransportLineManager::get().getHasChallengeCount(1), limit);
    // A whole day crosses the daily reset whatever the hour at which the test starts.
    skip(86'400);
    EXPECT_EQ(run(challenge).state, ReturnCode::SUCCESS);
}

}  // namespace
}  // namespace morvask::test
