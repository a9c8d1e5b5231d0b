/*
 * Exercises the accessory commands from both ends: a fixture seeds a player on the development
 * server, commands are run against that server, and the client's own accessory box, item counts,
 * gems and bonuses are then read back. A refusal is checked by the state that `run` returns. Where
 * a malformed reply is the subject, `apply` is called directly with a hand-made reply, so that the
 * client's own checks are tested without the server's. Seeding comes first in each test, since the
 * later counts are worked out from it.
 */
#include "game/accessory/accessory_requests.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "support/city_test.h"

#include <limits>

namespace morvask::test {
namespace {

using protocol::LevelUpType;

class Accessories : public CityTest {
protected:
    /// A level-20 player, so slot types 1 to 3 are open.
    void own(const std::vector<protocol::AccessoryRecord>& accessories, const std::vector<SidCount>& items = {}) {
        // The lambda replaces the seeded player's accessories whole, but grants the items on top.
        // It fills no slots, so what a test owns starts out free.
        given([&](const devserver::Player& player) {
            // Level 20 also caps the accessories: one at level 20 is refused a further level-up
            // with PLAYER_LEVEL_TOO_LOW.
            player.profile().level = 20;
            player.profile().gems = 5000;
            player.resources().money = 1'000'000;
            player.city().accessories.accessories = accessories;
            player.grant({.props = items});
        });
    }

    static AccessorySystemManager& system() { return AccessorySystemManager::get(); }
    static AccessoryBox& box() { return system().getAccessoryBox(); }
    static int held(int sid) { return PropsInfoMgr::get().getPlayerPropByID(sid); }

    // Ids of the accessories in no slot, in the order in which the box shows them. Tests compare
    // them with a vector, so a changed order fails too.
    static std::vector<int> freeIds() {
        std::vector<int> ids;
        for (const AccessoryInfo& accessory : box().getShowAccessoryInfos()) ids.push_back(accessory.id);
        return ids;
    }
};

TEST_F(Accessories, InstallingServesTheWholeClassAndFreesTheOldOne) {
    own({{1, 101}, {31, 102, 20}, {4, 103}});
    EXPECT_EQ(box().getStrongestAccessory(1).value().id, 102);
    // The numbers are accessory id, aircraft class and slot type; slot type 4 is still locked at
    // level 20.
    EXPECT_EQ(run(InstallAccessoryCommand{103, 1, 4}).state, ReturnCode::PLAYER_LEVEL_TOO_LOW);

    run(InstallAccessoryCommand{101, 1, 1});
    EXPECT_DOUBLE_EQ(system().getLifeAddBySid(17), 0.5);
    EXPECT_EQ(system().getLifeAddBySid(2), 0);
    // 101 already sits in class 1, so it can't serve class 2 as well.
    EXPECT_EQ(run(InstallAccessoryCommand{101, 2, 1}).state, ReturnCode::CONDITIONS_NOT_MET);

    const auto power = PlayerInstance::get().getPlayerFight();
    // 102 takes the slot that 101 holds, without an unload before it: 101 turns up among the free
    // ones.
    run(InstallAccessoryCommand{102, 1, 1});
    EXPECT_GT(PlayerInstance::get().getPlayerFight(), power);
    EXPECT_EQ(freeIds(), (std::vector{103, 101}));
    expectMirrorMatchesLogin(*this);

    run(UnloadAccessoryCommand{{1, 1}});
    EXPECT_EQ(freeIds(), (std::vector{102, 103, 101}));
    expectMirrorMatchesLogin(*this);
}

TEST_F(Accessories, ALevelUpIsPaidWhetherOrNotItSucceeds) {
    own({{1, 101, 1}, {21, 102, 15, 2}}, {{209, 50}, {1021, 6}});
    EXPECT_TRUE(run(LevelUpAccessoryCommand{{101, LevelUpType::Gold}}).reply.success);
    EXPECT_EQ(box().find(101)->level, 2);
    EXPECT_EQ(held(209), 50);

    int tries = 0;
    // Each try costs one item 209 even when it fails, so the bound of 50 is also the number held.
    // Running out before level 20 would fail the refusal expected below.
    for (; box().find(102)->level < 20 && tries < 50; ++tries) run(LevelUpAccessoryCommand{{102, LevelUpType::Items}});
    EXPECT_EQ(held(209), 50 - tries);
    EXPECT_EQ(run(LevelUpAccessoryCommand{{102, LevelUpType::Gold}}).state, ReturnCode::PLAYER_LEVEL_TOO_LOW);

    run(ReformAccessoryCommand{{102}});
    // The third reform takes five of the six blueprints 1021, and the one left is too few for
    // another.
    EXPECT_EQ(std::pair(box().find(102)->reLevel, held(1021)), std::pair(3, 1));
    EXPECT_EQ(run(ReformAccessoryCommand{{102}}).state, ReturnCode::LACK_OF_ITEMS);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Accessories, DecomposingSparesInstalledOnesAndOtherQualities) {
    own({{1, 101, 3}, {2, 102}, {11, 103, 1, 1}, {21, 104}});
    run(InstallAccessoryCommand{102, 1, 2});
    EXPECT_EQ(run(DecomposeAccessoryCommand{{102}}).state, ReturnCode::NOT_FOUND);

    // Bits 0 and 2 select the qualities of 101 and 104. 103 is of a quality left out, and 102 is
    // spared because it is installed.
    const QualitySelection selection{0b0101};
    // Worked out by the client before the command runs, then compared with the server's reply, so
    // the two calculations must agree.
    const protocol::AwardData preview{.money = box().getBatchDecomposeAccessoryCoinsByQuality(selection),
                                      .props = box().getBatchDecomposeAccessoryBlueFragNum(selection)};
    EXPECT_EQ(preview, (protocol::AwardData{.money = 10500, .props = {{206, 1}, {207, 1}}}));
    EXPECT_EQ(run(BatchDecomposeAccessoryCommand{selection}).reply, preview);
    EXPECT_EQ(freeIds(), std::vector{103});

    run(DecomposeAccessoryCommand{{103}});
    // One came from the batch and six from 103.
    EXPECT_EQ(held(206), 7);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Accessories, BlueprintsBecomeFragmentsAndAccessories) {
    own({}, {{1014, 30}});
    EXPECT_FALSE(system().judgeIsHasAccessoryOrBlueInstall()) << "slot type 4 is locked";
    EXPECT_EQ(run(DecomposeBluePrintCommand{{1014, -5}}).state, ReturnCode::CONDITIONS_NOT_MET);
    EXPECT_EQ(run(MakeAndInstallAccessoryCommand{1014, 1, 4}).state, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    EXPECT_EQ(run(ExchangeBluePrintCommand{{1001}}).state, ReturnCode::NOT_FOUND);

    // 29 of 30 leaves one blueprint 1014, which the last MakeAccessoryCommand uses up.
    run(DecomposeBluePrintCommand{{1014, 29}});
    run(ExchangeBluePrintCommand{{1022}});
    EXPECT_EQ(held(206), 7);
    // The exchanged blueprint 1022 fits slot type 2, which is open at level 20, unlike the 1014
    // that needs type 4.
    EXPECT_TRUE(system().judgeIsHasAccessoryOrBlueInstall());

    run(MakeAndInstallAccessoryCommand{1022, 3, 2});
    const int spare = run(MakeAccessoryCommand{{1014}}).reply.id;
    EXPECT_DOUBLE_EQ(system().getAttackAddBySid(3), 1);
    EXPECT_EQ(freeIds(), std::vector{spare});
    expectMirrorMatchesLogin(*this);
}

TEST_F(Accessories, ADecompositionOfFewerThanNoBlueprintsIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied. The
    // count was taken from those held, which the least int carried past an int.
    own({}, {{1014, 30}});
    for (const int count : {-5, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(count);
        // Subtracting -5 from 30 would leave the player with 35, so a negative count has to be
        // refused before anything is changed.
        const DecomposeBluePrintCommand decomposition{{1014, count}};
        EXPECT_THROW(decomposition.apply({.props = {{206, 5}}}), std::out_of_range);
        EXPECT_EQ(held(1014), 30);
        EXPECT_EQ(held(206), 0);
    }
}

TEST_F(Accessories, AMadeAccessoryForASlotThatNoAircraftHasIsNotKept) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    own({}, {{1022, 1}});
    // Each pair has one number out of range, on either side of it, and the other valid, so neither
    // check can stand in for the other.
    const struct { int airType, slotType; } slots[]{{0, 1}, {5, 1}, {1, 0}, {1, 7}};
    for (const auto& [airType, slotType] : slots) {
        SCOPED_TRACE(fmt::format("aircraft class {}, slot {}", airType, slotType));
        // The reply carries accessory 22 under id 900; blueprint sids are the accessory's sid plus
        // 1000.
        EXPECT_THROW(MakeAndInstallAccessoryCommand(1022, airType, slotType).apply({22, 900}), std::out_of_range);
        EXPECT_FALSE(box().find(900));
        EXPECT_EQ(held(1022), 1);
    }
}

TEST_F(Accessories, AMadeAccessoryTakesAnIdThatThePlayerHoldsNoneUnder) {
    // The ids that the built-up player's seed gives, which the server's counter starts from as well.
    own({{1, 1}, {12, 2}}, {{1012, 2}});
    const int made = run(MakeAccessoryCommand{{1012}}).reply.id;
    EXPECT_THAT(freeIds(), testing::UnorderedElementsAre(1, 2, made));
    run(ReformAccessoryCommand{{made}});
    // One blueprint went into making the accessory, the other into its first reform.
    EXPECT_EQ(held(1012), 0);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Accessories, AFreeDrawComesBackWithTimeAndTenDrawsHoldATopBlueprint) {
    own({});
    EXPECT_EQ(run(AccessoryDrawCardCommand{{1}}).state, ReturnCode::SUCCESS);
    EXPECT_EQ(run(AccessoryDrawCardCommand{{1}}).state, ReturnCode::COOLING_DOWN);
    EXPECT_EQ(run(AccessoryDrawCardCommand{{1, true, true}}).state, ReturnCode::CONDITIONS_NOT_MET);

    const auto drawn = run(AccessoryDrawCardCommand{{3, true, true}}).reply.award.props;
    // Above 1030 are the blueprints of accessories 31 and up.
    EXPECT_THAT(drawn, testing::Contains(testing::Field(&SidCount::sid, testing::Gt(1030))));
    EXPECT_EQ(UserInfo::get().gems, 5000 - 3240);
    expectMirrorMatchesLogin(*this);

    skip(8 * 3600);
    EXPECT_EQ(run(AccessoryDrawCardCommand{{1}}).state, ReturnCode::SUCCESS);
}

TEST_F(Accessories, ADrawOfAKindThatTheCardsLackIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied. The
    // kinds next to the three would set the marks of other offers.
    own({});
    // A copy, taken before the draws, so that a mark set by a refused one shows as a difference.
    const std::map<protocol::StateKey, std::int32_t> marks = SetStates::get().getList().values;
    for (const int kind : {0, 4, 5, 6, 255}) {
        SCOPED_TRACE(kind);
        const AccessoryDrawCardCommand draw{{kind}};
        // The reply would change the gems twice, by balance and by award, and set a free time, so
        // a partial application shows in one of the checks below.
        EXPECT_THROW(draw.apply({.gems = 50, .freeTime = 1'000, .award = {.gems = 7}}), std::out_of_range);
        EXPECT_EQ(UserInfo::get().gems, 5000);
        EXPECT_EQ(SetStates::get().getList().values, marks);
    }
}

TEST_F(Accessories, APushedRecordStaysInstalledAndADanglingSlotIsEmpty) {
    given([](const devserver::Player& player) {
        player.city().accessories.accessories = {{1, 101}};
        // Index 1 is aircraft class 2. Its first slot holds 101; its second names 999, which the
        // player doesn't own, and must read as id 0.
        player.city().accessories.slots[1] = {101, 999};
    });
    EXPECT_EQ(system().getSlotBox().getSlotInfo(2, 2).id, 0);

    // The pushed record says nothing of a slot, so the client has to keep the one it knows. At
    // level 4 the bonus is 4 × 0.5 = 2.
    server.push(playerId(), protocol::AccessoryPush{{1, 101, 4}});
    sync();
    EXPECT_EQ(box().find(101)->airType, 2);
    EXPECT_DOUBLE_EQ(system().getLifeAddBySid(2), 2);
}

}  // namespace
}  // namespace morvask::test
