/*
 * Checks the player's own values on the client, such as level, energy, fight power, skills, name
 * and head, against the server's. Mostly `given` prepares the server's record, `run` or a server
 * push changes it, and `expectMirrorMatchesLogin` compares what the client worked out by itself
 * with what a fresh login brings; the names passed to it are left out of that comparison. Events
 * noted through `hear` collect in `heard`, so their number and order can be checked. Some tests
 * apply a reply or an award directly, to try counts that the server would hardly send.
 */
#include "game/award/award_data_decoder.h"
#include "game/player/profile_requests.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "protocol/player/player_pushes.h"
#include "rules/player/progression.h"
#include "services/language.h"
#include "support/city_test.h"

#include <limits>

namespace morvask::test {
namespace {

using enum ReturnCode;
using testing::ElementsAre;
using Notice = PlayerInstance::noticeMessage;
using PlayerTest = CityTest;

// Fills many kinds at once with differing amounts, so that two mixed-up fields show. The
// experience is enough for two levels, and the aircraft are deliberately not in order of id.
const AwardData kEverything{.exp = 650,
                            .reputation = 700,
                            .pvePoint = 5,
                            .gems = 30,
                            .money = 1,
                            .steel = 2,
                            .oil = 3,
                            .silicon = 4,
                            .titanium = 5,
                            .vipPoint = 1'000,
                            .arenaIntegral = 6,
                            .props = {{201, 7}, {1, 1}},
                            .aircrafts = {{7, 2}, {3, 1}}};

TEST_F(PlayerTest, APurchaseIsGrantedOnceOnBothSides) {
    hear(player(), Notice::playerLvl, "level");
    hear(player(), Notice::exp, "exp");
    hear(player(), Notice::purchaseConfirmed, "confirmed");
    onServer([](devserver::Context context) {
        // The server grants the award silently and then pushes only its description, so the client
        // has to add it up by itself. A second grant on either side would show in the comparison
        // below.
        devserver::Player{context}.grant(kEverything);
        context.push(protocol::PurchaseAwardPush{kEverything});
    });
    runFor(2);

    // One event for each of the two levels, then a single one for the experience. The confirmation
    // comes last, when the award has been taken in.
    EXPECT_THAT(heard, ElementsAre("level", "level", "exp", "confirmed"));
    EXPECT_TRUE(player().getPlayerLvlDiff());
    // Five points on top of a full 20: an award may go beyond the level at which energy stops
    // coming back.
    EXPECT_EQ(player().getPlayerEnergy(), 25);
    EXPECT_EQ(player().getVipLevel(), 3);
    EXPECT_GT(player().getFightDiff(), 0);
    expectMirrorMatchesLogin(*this);
    // The differences describe a change in play, so a login clears them: the level flag goes back
    // to false and the fight difference to no value.
    EXPECT_FALSE(player().getPlayerLvlDiff());
    EXPECT_EQ(player().getFightDiff(), std::nullopt);
    onServer([](devserver::Context context) {
        EXPECT_EQ(devserver::Player{context}.fightPower(), player().getPlayerFight());
    });
}

TEST_F(PlayerTest, PushesAloneCarryAnAward) {
    // The counterpart of the purchase: here no award description is sent, and the client learns
    // the new values from the pushes alone.
    onServer([](devserver::Context context) { devserver::Player{context}.grantAndPush(kEverything); });
    runFor(2);
    expectMirrorMatchesLogin(*this, {"reputation"});
}

TEST_F(PlayerTest, AwardsAreListedInThreeOrders) {
    // Prop 2 with a count of zero appears in none of the lists, while 999, which has no name, is
    // still listed and shown as "?".
    const AwardData award{.exp = 1,
                          .pvePoint = 1,
                          .gems = 1,
                          .money = 1,
                          .vipPoint = 1,
                          .props = {{201, 1}, {2, 0}, {999, 1}},
                          .aircrafts = {{7, 1}, {3, 1}}};
    // Writes an entry's id, or its type where the id is zero, so a whole list can be compared as
    // one string.
    const auto order = [](const std::vector<AwardItemData>& list) {
        std::string text;
        for (const AwardItemData& item : list) text += (item.sid ? std::to_string(item.sid) : item.type) + " ";
        return text;
    };
    // Only this order sorts the aircraft by id, 3 before 7; the two below keep the award's own
    // order.
    EXPECT_EQ(order(AwardDataDecoder::awardResolve(award)), "exp money gems vipPoint 201 999 3 7 pvePoint ");
    EXPECT_EQ(order(AwardDataDecoder::awardResolve2(award)), "exp gems money 201 999 7 3 vipPoint pvePoint ");
    EXPECT_EQ(order(AwardDataDecoder::awardResolve3(award)), "exp gems money 7 3 201 999 vipPoint pvePoint ");
    EXPECT_EQ(AwardDataDecoder::awardResolve({.props = {{999, 1}}}).at(0).name, "?");
    EXPECT_THAT(AwardDataDecoder::award2HTML({.steel = 1'500}), testing::HasSubstr("1.50K"));
}

TEST_F(PlayerTest, ALoginShowsNoChangeOfTheFightPower) {
    // Records the difference as a listener would find it during each event, since reading it
    // afterwards would miss an extra event.
    std::vector<std::optional<std::int64_t>> changes;
    player().addEventListener(Notice::fighting, this, [&] { changes.push_back(player().getFightDiff()); });
    given([](devserver::Player& p) { p.grant({.aircrafts = {{9, 5}}}); });
    // The added aircraft arrive with the login, so the event comes once and carries no difference
    // to show.
    EXPECT_THAT(changes, ElementsAre(std::nullopt));
}

TEST_F(PlayerTest, ALevelReachedByExperienceAloneRaisesTheFightPowerAsTheServerCountsIt) {
    // So many aircraft that the squads' size is what limits the fight power; a higher level then
    // shows without new aircraft.
    given([](devserver::Player& p) { p.grant({.aircrafts = {{9, 500}}}); });
    const std::int64_t before = player().getPlayerFight();
    // No aircraft are sent along, so the client must work the fight power out anew because of the
    // level alone.
    onServer([](devserver::Context context) { devserver::Player{context}.grantAndPush({.exp = 650}); });
    runFor(2);
    ASSERT_GT(player().getPlayerLevel(), 1);
    EXPECT_GT(player().getPlayerFight(), before);
    onServer([](devserver::Context context) {
        EXPECT_EQ(devserver::Player{context}.fightPower(), player().getPlayerFight());
    });
}

TEST_F(PlayerTest, AnAwardOfLevelsAndAircraftChangesTheFightPowerOnceByTheWhole) {
    // Each of the two levels takes one more aircraft into a squad, and the award's own aircraft add theirs.
    given([](devserver::Player& p) { p.grant({.aircrafts = {{9, 500}}}); });
    const std::int64_t before = player().getPlayerFight();
    hear(player(), Notice::playerLvl, "level");
    hear(player(), Notice::fighting, "fighting");
    onServer([](devserver::Context context) {
        const AwardData award{.exp = 650, .aircrafts = {{9, 3}, {7, 2}}};
        devserver::Player{context}.grant(award);
        context.push(protocol::PurchaseAwardPush{award});
    });
    runFor(2);
    // Recomputing at each level would give further "fighting" events, and the difference would
    // then cover only the last step.
    EXPECT_THAT(heard, ElementsAre("level", "level", "fighting"));
    EXPECT_EQ(player().getPlayerLevel(), 3);
    // Compares with the power before the award, which proves that the one difference holds the
    // levels and the aircraft together.
    EXPECT_EQ(player().getFightDiff(), player().getPlayerFight() - before);
    onServer([](devserver::Context context) {
        EXPECT_EQ(devserver::Player{context}.fightPower(), player().getPlayerFight());
    });
}

TEST_F(PlayerTest, ALevelThatTheTableLacksIsNotTaken) {
    hear(player(), Notice::playerLvl, "level");
    // One above the table, one below it, and one that does not fit a signed 32-bit int and would
    // turn negative if cut down to it.
    for (const std::int64_t level :
         {std::int64_t{topPlayerLevel()} + 1, std::int64_t{0}, std::int64_t{4'000'000'000}}) {
        SCOPED_TRACE(level);
        onServer([level](devserver::Context context) { context.push(protocol::LevelPush{level, 5}); });
        runFor(1);
        EXPECT_EQ(player().getPlayerLevel(), 1);
        // Only the level is refused; the experience in the same push is still taken.
        EXPECT_EQ(player().getPlayerExp(), 5);
        EXPECT_NO_THROW(player().getPlayerMaxExp());
    }
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(PlayerTest, EnergyComesBackAndPlansItsNotification) {
    given([](devserver::Player& p) { p.spendEnergy(3); });
    // One point returns every 1,800 seconds: 4,000 seconds give two, so 17 becomes 19, and 400
    // seconds of the third are gone, which leaves 1,400.
    skip(4'000);
    EXPECT_EQ(player().getPlayerEnergy(), 19);
    EXPECT_NEAR(UserInfoMgr::get().pveRecoverRemaing(), 1'400, 2);
    ASSERT_THAT(notifications(), testing::SizeIs(1));
    EXPECT_NEAR(notifications().begin()->second, 1'400, 2);

    run(BuyEnergyCommand{});
    EXPECT_EQ(run(BuyEnergyCommand{}).state, DAILY_LIMIT);
    EXPECT_EQ(DailyStates::get().buyPointCostGems(), 10);
    skip(1'800);
    EXPECT_EQ(player().getPlayerEnergy(), 24);
    // At 24 the energy is past the 20 at which it stops coming back, so nothing is left to
    // announce.
    EXPECT_THAT(notifications(), testing::IsEmpty());
    expectMirrorMatchesLogin(*this, {"resource"});
}

TEST_F(PlayerTest, EnergyFromTheServerStopsAtTheMostHeldHoweverLargeItsCount) {
    // Each of these, added to the energy held, runs past an int.
    constexpr std::int64_t kLargestInt = std::numeric_limits<int>::max();
    // The player has to hold some energy, or adding the largest int would not run past an int at
    // all.
    ASSERT_GT(player().getPlayerEnergy(), 0);
    for (const std::int64_t count : {kLargestInt, kLargestInt + kMostEnergy, std::int64_t{0xffff'ffff}}) {
        SCOPED_TRACE(count);
        AwardDataDecoder::addAWard({.pvePoint = count});
        EXPECT_EQ(player().getPlayerEnergy(), kMostEnergy);
        // The reply of a purchase takes another way into the energy than an award does, so the
        // bound is checked on both.
        BuyEnergyCommand{}.apply({.energy = count, .gems = 50});
        EXPECT_EQ(player().getPlayerEnergy(), kMostEnergy);
    }
}

TEST_F(PlayerTest, AnAwardOfMoreItemsThanAnIntCountsFillsTheBag) {
    const int held = PropsInfoMgr::get().getPlayerPropByID(201);
    AwardDataDecoder::addAWard({.props = {{201, std::int64_t{0xffff'ffff}}}});
    // The count would be -1 if cut to 32 bits, and the bag would lose an item; this line tells
    // that case from a bag merely not filled.
    EXPECT_GT(PropsInfoMgr::get().getPlayerPropByID(201), held);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(201), PropInfo::kMostHeld);
}

TEST_F(PlayerTest, AnAwardOfFewerThanNoItemsOrAircraftTakesNoneAway) {
    given([](devserver::Player& p) { p.grant({.props = {{201, 5}}, .aircrafts = {{7, 4}}}); });
    const int items = PropsInfoMgr::get().getPlayerPropByID(201);
    const std::int64_t aircraft = player().getAircraftNumBySid(7);
    ASSERT_GT(items, 0);
    ASSERT_GT(aircraft, 0);
    // The second count would empty the bag exactly. The third becomes +1 if cut to 32 bits, so it
    // shows an item gained where the others show a loss.
    for (const std::int64_t count : {std::int64_t{-1}, std::int64_t{-items}, -std::int64_t{0xffff'ffff}}) {
        SCOPED_TRACE(count);
        AwardDataDecoder::addAWard({.props = {{201, count}}, .aircrafts = {{7, count}}});
        EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(201), items);
        EXPECT_EQ(player().getAircraftNumBySid(7), aircraft);
    }
}

TEST_F(PlayerTest, TheCommandLevelRisesAtTheLatestWithAFullLuckyMeter) {
    run(DominanceLevelUpCommand{});
    EXPECT_EQ(player().getMaxAircraftCount(), 5 + 2);
    EXPECT_EQ(player().getDominanceBook(), 0);
    EXPECT_EQ(player().getDiamond(), 200);
    EXPECT_EQ(run(DominanceLevelUpCommand{}).state, PLAYER_LEVEL_TOO_LOW);
    EXPECT_THAT(feedback.alerts, testing::SizeIs(1));

    given([](devserver::Player& p) {
        enrich(p);
        p.profile().level = 70;
        p.profile().dominanceLevel = 59;
        // Two short of a full meter, so that chance decides at most the first attempts and the
        // loop below can stop at three.
        p.states().set(StateKey::DominanceLucky, dominanceLuckyNeed(59) - 2);
    });
    // The command runs in the condition: the body is reached only after an attempt that failed,
    // and the loop ends with the one that raised the level.
    for (int attempt = 0; attempt < 3 && !run(DominanceLevelUpCommand{}).reply.hasRisen; ++attempt) {
        EXPECT_EQ(feedback.toasts.back(), Language::get("fy1003"));
        expectMirrorMatchesLogin(*this);
    }
    EXPECT_EQ(player().getDiffDiamond(), -38);
    // Level 60 is the last: the next step has no price, and asking for it is refused.
    EXPECT_EQ(player().getDominanceLevelUpDiamond(), 0);
    EXPECT_EQ(run(DominanceLevelUpCommand{}).state, AT_TOP_LEVEL);
    expectMirrorMatchesLogin(*this);
}

TEST_F(PlayerTest, CommandBooksThatTheServerCountsPastAnIntFillTheBag) {
    for (const auto& [books, held] : std::vector<std::pair<std::int64_t, int>>{
             {3, 3}, {0x8000'0000, PropInfo::kMostHeld}, {0xffff'ffff, PropInfo::kMostHeld}}) {
        SCOPED_TRACE(books);
        // The reply is applied without a server. Diamonds and level repeat what the player has, so
        // only the count of books can change.
        DominanceLevelUpCommand{}.apply(
            {.gems = player().getDiamond(), .level = player().getDominanceLevel(), .books = books});
        EXPECT_EQ(player().getDominanceBook(), held);
    }
}

TEST_F(PlayerTest, SkillsTakeChipsOrDiamondsAndAResetReturnsTheChips) {
    given([](devserver::Player& p) { p.grant({.exp = 100, .props = {{propSid::kSkillChip, 3}}}); });
    EXPECT_TRUE(player().judgeIsSkillUpgrade());
    run(SkillLevelUpCommand{7});
    run(SkillLevelUpCommand{2});
    // The chips left do not pay for the second level of this skill; the same step paid with
    // diamonds goes through on the next line.
    EXPECT_EQ(run(SkillLevelUpCommand{2}).state, LACK_OF_ITEMS);
    run(SkillLevelUpCommand{2, true});
    EXPECT_EQ(player().getDiffDiamond(), -player().getSkillPointPrice());
    EXPECT_EQ(player().getAircraftAttributes(1).dodge, 2);
    // Diamonds replace the chips but not the player level that a skill needs.
    EXPECT_EQ(run(SkillLevelUpCommand{2, true}).state, PLAYER_LEVEL_TOO_LOW);
    expectMirrorMatchesLogin(*this);

    for (const int id : {1, 2, 7}) hear(player(), Notice::skillLvl.of(id), std::to_string(id));
    run(SkillResetCommand{});
    // Skill 1 was never raised and stays silent. The others are heard in order of id, although 7
    // was raised first.
    EXPECT_THAT(heard, ElementsAre("2", "7"));
    EXPECT_EQ(player().getSkillPoint(), 4);
    expectMirrorMatchesLogin(*this);
}

TEST_F(PlayerTest, ReputationAndTheHeadPicture) {
    given([](devserver::Player& p) { p.profile().gems = 300; });
    run(ReputationAddCommand{});
    EXPECT_FALSE(SetStates::get().reputationState.isAvailableToday());
    // The free gain is once a day; the next line gets past that by paying.
    EXPECT_EQ(run(ReputationAddCommand{}).state, ALREADY_CLAIMED);
    run(BuyReputationCommand{});
    EXPECT_EQ(player().getReputationLvl(), 4);
    EXPECT_EQ(run(ChangeHeadCommand{9}).state, NOT_FOUND);
    EXPECT_EQ(run(ChangeHeadCommand{8}).state, VIP_LEVEL_TOO_LOW);
    given([](devserver::Player& p) { p.profile().vipLevel = 10; });
    run(ChangeHeadCommand{8});
    // The 300 diamonds cover the bought reputation and the head together, and the two refusals
    // before them cost nothing.
    EXPECT_EQ(player().getDiamond(), 0);
    EXPECT_EQ(PlayerInstance::getPlayerHead(player().getPlayerHeadId()), "res/images/icon/player/playerHeadIcon/8.png");
    // An id without a picture falls back to head 0.
    EXPECT_EQ(PlayerInstance::getPlayerHead(9), PlayerInstance::getPlayerHead(0));
    expectMirrorMatchesLogin(*this);
}

TEST_F(PlayerTest, EachHeadOpensAtTheVipLevelOfItsRow) {
    given([](devserver::Player& p) {
        p.profile().gems = 1'000;
        p.profile().vipLevel = 4;
    });
    EXPECT_EQ(run(ChangeHeadCommand{4}).state, VIP_LEVEL_TOO_LOW);
    EXPECT_EQ(run(ChangeHeadCommand{3}).state, SUCCESS);
    EXPECT_EQ(player().getPlayerHeadId(), 3);
    // Head 3 cost 200 of the 1,000; the refused head 4 took nothing.
    EXPECT_EQ(player().getDiamond(), 800);
}

TEST_F(PlayerTest, TheCommanderIsNamedOnceWithAFreeCleanNameOfFourToTwelveUnits) {
    // A Chinese character counts as two units and a Latin letter as one, so seven characters make
    // 14 units.
    const struct {
        std::string name;
        int photoId;
        ReturnCode state;
    } refused[] = {
        {"Ace", 1, BAD_NAME},               // 3 units
        {"   ", 1, BAD_NAME},               // blank
        {"Thirteen-Char", 1, BAD_NAME},     // 13 units
        {"七个汉字七个字", 1, BAD_NAME},    // 14 units
        {"Aces", 3, NOT_FOUND},             // no such role
        {"客服中心号", 1, FORBIDDEN_WORD},  // holds a listed word
    };
    for (const auto& [name, photoId, state] : refused)
        EXPECT_EQ(run(ChangePlayerNameCommand{name, photoId}).state, state) << name;

    std::string taken;
    // A second player is created on the server only to own the name that is then refused.
    onServer([&](devserver::Context world) { taken = devserver::Player{world.createPlayer()}.profile().name; });
    EXPECT_EQ(run(ChangePlayerNameCommand{taken, 1}).state, NAME_TAKEN);

    hear(player(), Notice::headId, "head");
    // Two characters and two spaces make six units. The spaces around the name count and are kept
    // as typed.
    ASSERT_EQ(run(ChangePlayerNameCommand{" 两个 ", 2}).state, SUCCESS);
    EXPECT_EQ(player().getPlayerName(), " 两个 ");
    EXPECT_EQ(player().getPlayerHeadId(), 2);
    EXPECT_THAT(heard, ElementsAre("head"));
    EXPECT_EQ(run(ChangePlayerNameCommand{"Another", 1}).state, ALREADY_CLAIMED);
    // The mark that the name was chosen comes with the next login only.
    expectMirrorMatchesLogin(*this, {"name changed"});
    EXPECT_TRUE(UserInfoMgr::get().getIsChangeName());
}

TEST_F(PlayerTest, AGiftCodeIsGrantedAsSentWithinItsBounds) {
    // Starting from no diamonds makes the totals below the sums of the codes' grants.
    given([](devserver::Player& p) { p.profile().gems = 0; });
    const int books = player().getDominanceBook();
    const int chips = player().getSkillPoint();
    // The code is compared as typed: lower case or a trailing space makes it a wrong one.
    EXPECT_EQ(run(ExchangeCommand{"welcome-aboard"}).state, BAD_GIFT_CODE);
    EXPECT_EQ(run(ExchangeCommand{"WELCOME-ABOARD "}).state, BAD_GIFT_CODE);
    EXPECT_EQ(run(ExchangeCommand{"LAST-SUMMER"}).state, BAD_GIFT_CODE);

    const auto redeemed = run(ExchangeCommand{"WELCOME-ABOARD"});
    ASSERT_EQ(redeemed.state, SUCCESS);
    EXPECT_EQ(redeemed.reply.gems, 300);
    EXPECT_EQ(player().getDiamond(), 300);
    EXPECT_EQ(player().getDominanceBook(), books + 3);
    EXPECT_EQ(player().getSkillPoint(), chips + 10);
    EXPECT_EQ(run(ExchangeCommand{"WELCOME-ABOARD"}).state, ALREADY_CLAIMED);

    ASSERT_EQ(run(ExchangeCommand{"FIRST-WING"}).state, SUCCESS);
    // The 300 of the first code and 50 from this one; the refused repetition in between added
    // nothing.
    EXPECT_EQ(player().getDiamond(), 350);
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
