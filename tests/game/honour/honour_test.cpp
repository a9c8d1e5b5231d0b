/*
 * Tests how honour, medals and revenge are earned and spent, from the server's rules to the
 * client's mirror. Tests set up the player on the server, run commands as the client would, and
 * read the result from the client's managers, so a passing check covers the reply or push as well
 * as the rule itself.
 */
#include "devserver/honour/honour.h"

#include "game/honour/honor_manager.h"
#include "game/honour/honour_requests.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using enum ReturnCode;
using namespace honour;

class HonourTest : public CityTest {
protected:
    static int medals() { return PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal); }

    // Negative points take honour away. The sync() lets the change reach the client before the
    // test reads it.
    void earnHonour(int points) {
        onServer([&](devserver::Context context) { devserver::addHonor(context, points); });
        sync();
    }
};

TEST_F(HonourTest, ARankEarnsMedalsOnceADay) {
    EXPECT_EQ(run(GetMedalCommand{}).state, PLAYER_LEVEL_TOO_LOW);
    given([](devserver::Player& p) { p.profile().level = 15; });
    earnHonour(260);
    EXPECT_EQ(HonorManager::get().getMilitaryRank(), 3);

    // This command only tells what the rank would earn, 9 medals at rank 3; the count of medals
    // stays at 0 until GetMedalCommand claims them.
    EXPECT_EQ(run(ChecklGetMedalCommand{}).reply.props.at(0).count, 9);
    EXPECT_EQ(medals(), 0);
    run(GetMedalCommand{});
    EXPECT_EQ(medals(), 9);
    EXPECT_FALSE(SetStates::get().getMedalAward.judgeIsGet());
    EXPECT_EQ(run(GetMedalCommand{}).state, ALREADY_CLAIMED);
    expectMirrorMatchesLogin(*this);
}

TEST_F(HonourTest, TheTopRankHasOnePlace) {
    onServer([](devserver::Context context) { devserver::addHonor(context.createPlayer(), 30'000); });
    earnHonour(40'000);
    EXPECT_EQ(HonorManager::get().getMilitaryRank(), 13);
    // 40,000 less 50,000 would be -10,000, but honour stops at 0, and the top rank is lost with
    // it.
    earnHonour(-50'000);
    EXPECT_EQ(HonorManager::getMilitaryRankName(HonorManager::get().getMilitaryRank()), "uc983");
    EXPECT_EQ(HonorManager::get().getHonor(), 0);
}

TEST_F(HonourTest, MedalsAndRevengeBuyLevelsAndGoods) {
    given([](devserver::Player& p) {
        p.profile().level = 11;
        p.city().seniorDLevel = 10;
        p.addProps(propSid::kMedal, 100);
    });
    EXPECT_EQ(run(UpgradeSeniorDLevelCommand{}).state, LACK_OF_POINTS);
    onServer([](devserver::Context context) { devserver::addRevenge(context, 6); });
    run(UpgradeSeniorDLevelCommand{});
    // The refused try took nothing. The level cost 100 - 78 = 22 medals and 6 - 1 = 5 revenge.
    EXPECT_EQ(medals(), 78);
    EXPECT_EQ(HonorManager::get().getRevenge(), 1);
    EXPECT_EQ(HonorManager::get().getAddSoliders(), 23);
    EXPECT_EQ(run(UpgradeSeniorDLevelCommand{}).state, PLAYER_LEVEL_TOO_LOW);

    const auto shop = run(GetGoodsInfoCommand{}).reply.goods;
    const protocol::HonorGoods goods = shop.front();
    EXPECT_EQ(run(ExchangeGoodsCommand{shop.back()}).state, LOCKED);
    for (int i = 0; i < goods.limitNum; ++i) run(ExchangeGoodsCommand{goods});
    EXPECT_EQ(run(ExchangeGoodsCommand{goods}).state, DAILY_LIMIT);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(goods.sid), goods.limitNum * goods.num);
    expectMirrorMatchesLogin(*this);
    // A full day later the daily limit, used up above, starts afresh.
    skip(86'400);
    EXPECT_EQ(run(ExchangeGoodsCommand{goods}).state, SUCCESS);
}

TEST_F(HonourTest, GoodsListedWithACountBelowNoneTakeNoItemsAway) {
    given([](devserver::Player& p) { p.addProps(201, 5); });
    protocol::HonorGoods goods;
    goods.sid = 201;
    goods.num = -3;
    // The reply is applied directly, without asking the server. Adding the count as it stands
    // would turn 5 items into 2.
    ExchangeGoodsCommand{goods}.apply({});
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(201), 5);
}

}  // namespace
}  // namespace morvask::test
