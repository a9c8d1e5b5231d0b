/*
 * Uses, buys and counts items, and follows the buffs and city looks that they bring. Commands run
 * against the development server, while the count tests change PropsInfoMgr directly to see which
 * events it raises. given() sets up the player through a login and change() alters the player
 * during play. Listeners added with hear() write names into a shared list, which takeHeard()
 * returns and empties, so both the order and the number of events are checked.
 */
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/player/profile_requests.h"
#include "game/props/prop_requests.h"
#include "game/props/props_info_mgr.h"
#include "services/language.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using enum ReturnCode;
using testing::ElementsAre;

class PropsTest : public CityTest {
protected:
    static PropsInfoMgr& props() { return PropsInfoMgr::get(); }
    static BuffQueueInfoMgr& buffs() { return BuffQueueInfoMgr::get(); }
};

TEST_F(PropsTest, EveryItemIsDescribedAndThoseThatCanBeUsedKeepTheMirrorRight) {
    given([](devserver::Player& p) {
        // Two of each item are granted, so that using one never fails for lack of stock.
        for (const PropRow& row : Prop_temp) p.addProps(row.propSid, 2);
    });
    const std::set<PropSid> usedElsewhere{propSid::kRelocation, propSid::kRandomRelocation,
                                          propSid::kDoubleRechargeCard};
    for (const PropRow& row : Prop_temp) {
        // The name and the description are joined, so one search finds a stray mark in either. The
        // row's id is printed on failure because the loop covers the whole table.
        const std::string text = Language::get(row.prop) + PlayerInstance::getPropDescripe(row.propSid);
        EXPECT_EQ(text.find_first_of("#?"), std::string::npos) << row.propSid << ": " << text;
        // An item can be marked for direct use and still be refused here: the three in
        // usedElsewhere are not accepted by UsePropCommand.
        const bool isUsable = row.isDirectUse && !usedElsewhere.contains(row.propSid);
        EXPECT_EQ(run(UsePropCommand{row.propSid}).state, isUsable ? SUCCESS : CONDITIONS_NOT_MET) << row.propSid;
    }
    EXPECT_EQ(buffs().getItems().size(), 13U + 4U);
    // Two were granted, so the rest of the 12 came out of other items used in the loop.
    EXPECT_EQ(props().getPlayerPropByID(209), 12);
    EXPECT_EQ(player().getPlayerShowType(), 104);
    expectMirrorMatchesLogin(*this);
}

TEST_F(PropsTest, ADescriptionNamesTheSecondResourceFirst) {
    // The order of the arguments is the point: the text must carry 30K ahead of 10K.
    EXPECT_EQ(PlayerInstance::getPropDescripe(302), Language::get(Prop_temp.at(302).propDescription2, "30K", "10K"));
}

TEST_F(PropsTest, BuyingChargesThePriceOnce) {
    // The four refusals come first and must cost nothing, since the balance checked at the end
    // allows for the two later purchases alone.
    EXPECT_EQ(run(UsePropCommand{1}).state, LACK_OF_ITEMS);
    EXPECT_EQ(run(BuyPropCommand{propSid::kMedal}).state, SOLD_OUT);
    EXPECT_EQ(run(BuyPropCommand{304}).state, LACK_OF_DIAMONDS);
    EXPECT_EQ(run(UseAndBuyPropCommand{propSid::kSkillChip}).state, CONDITIONS_NOT_MET);
    // No more than a full stack is held.
    change([](devserver::Player& p) { p.addProps(PropSid{1}, PropInfo::kMostHeld); });
    EXPECT_EQ(run(BuyPropCommand{1}).state, LIST_FULL);
    // The full stack is taken away again, so the purchase below starts from zero and ends with one
    // item.
    change([](devserver::Player& p) { p.addProps(PropSid{1}, -PropInfo::kMostHeld); });
    run(BuyPropCommand{1});
    run(UseAndBuyPropCommand{2});
    // The two purchases cost 8 diamonds together. Item 2 is used as it is bought, so it adds to
    // the steel and is absent from the list of held items below.
    EXPECT_EQ(player().getDiamond(), 200 - 8);
    EXPECT_EQ(player().getSteel(), 60'000);
    // Beside the new player's stock: a boost, a chest and the items with a road of their own.
    EXPECT_THAT(props().getPropSid().all(), ElementsAre(100, 1, 302, propSid::kCommandBook, propSid::kRelocation,
                                                        propSid::kRandomRelocation, propSid::kDoubleRechargeCard));
    expectMirrorMatchesLogin(*this);
}

TEST_F(PropsTest, ARenewedShieldMovesItsNotificationAndEndsInTime) {
    const int duration = static_cast<int>(Prop_temp.at(113).time);
    run(UseAndBuyPropCommand{113});
    // The second shield extends the first instead of replacing it. One notification remains, and
    // it moves to twice the duration, with 2 seconds of tolerance.
    run(UseAndBuyPropCommand{113});
    ASSERT_THAT(notifications(), testing::SizeIs(1));
    EXPECT_NEAR(notifications().begin()->second, 2 * duration, 2);

    hear(buffs(), BuffQueueInfoMgr::EVT_TYPE_BUFF_FINISH.of(buffSid::kShield), "ended");
    // The skip stops about 5 seconds before the end, where the shield must still hold. The 7
    // seconds run after it cross the end, and the finish event must come exactly once.
    skip(2 * duration - 5);
    EXPECT_TRUE(buffs().checkActive(buffSid::kShield));
    runFor(7);
    EXPECT_THAT(heard, ElementsAre("ended"));
    expectMirrorMatchesLogin(*this, {"resource"});
}

TEST_F(PropsTest, ALookCanBeWornWhileItsBuffRuns) {
    given([](devserver::Player& p) { p.addProps(116, 1); });
    EXPECT_EQ(run(ChangeCityShowTypeCommand{103}).state, LOCKED);
    // The lookup goes from the buff to its item and is dereferenced without a check, so the table
    // must have an item for buff 103. It has to be 116, the one granted above.
    run(UsePropCommand{*BuffQueueInfoMgr::getPropSidByBuffSid(103)});
    run(ChangeCityShowTypeCommand{0});
    EXPECT_EQ(player().getPlayerShowType(), 0);
    run(ChangeCityShowTypeCommand{103});
    // Using another item, 115, must not take off the look that the player has chosen.
    run(UseAndBuyPropCommand{115});
    expectMirrorMatchesLogin(*this);
    EXPECT_EQ(player().getPlayerShowType(), 103);

    // Once the buff has ended, the look stays on until the player changes it, but cannot be chosen again.
    skip(static_cast<double>(Prop_temp.at(116).time));
    expectMirrorMatchesLogin(*this, {"resource"});
    EXPECT_EQ(player().getPlayerShowType(), 103);
    EXPECT_EQ(run(ChangeCityShowTypeCommand{0}).state, SUCCESS);
    EXPECT_EQ(run(ChangeCityShowTypeCommand{103}).state, LOCKED);
}

TEST_F(PropsTest, CountsAnnounceThemselvesAndStayAtZero) {
    // The three listeners differ in scope: the first hears an item going from none to one, the
    // second any change, and the third changes of item 1003 alone.
    hear(props(), PropsInfoMgr::noticeMessage::produceProp, "first");
    hear(props(), PropsInfoMgr::noticeMessage::prop, "any");
    hear(props(), PropsInfoMgr::noticeMessage::prop.of(1003), "1003");
    props().addPlayerPropByID(1003, 1);
    props().addPlayerPropByID(1021, 5);
    // Taking 9 from an item that is not held stops at zero instead of going negative, and is still
    // announced as a change.
    props().reducePlayerPropByID(1036, 9);
    EXPECT_THAT(heard, ElementsAre("first", "any", "1003", "any", "any"));
    EXPECT_EQ(props().getPlayerPropByID(1036), 0);
    // The order of the list matters here, and item 1036 is left out because its count is zero.
    EXPECT_THAT(props().getAllBluePrint(), ElementsAre(testing::FieldsAre(1021, 5), testing::FieldsAre(1003, 1)));
}

TEST_F(PropsTest, ACountThatLeavesZeroIsAnnouncedHoweverItRose) {
    using Change = std::function<void()>;
    // Being constexpr, this can be used in the lambdas below without a capture.
    constexpr PropSid sid = 1003;
    // "first" needs a single unit added to an empty count; adding 5 or setting the count to 1 does
    // not raise it. "gained" comes whenever a count rises from zero by any route, and "any" comes
    // even when nothing was added.
    const struct {
        const char* how;
        int before;
        Change change;
        Names expected;
    } cases[] = {
        {"one added", 0, [] { props().addPlayerPropByID(sid, 1); }, {"first", "gained", "any"}},
        {"several added", 0, [] { props().addPlayerPropByID(sid, 5); }, {"gained", "any"}},
        {"set by a reply or a push", 0, [] { props().setPlayerPropByID(sid, 3); }, {"gained", "any"}},
        {"set to one", 0, [] { props().setPlayerPropByID(sid, 1); }, {"gained", "any"}},
        {"added to a held count", 2, [] { props().addPlayerPropByID(sid, 4); }, {"any"}},
        {"nothing added", 0, [] { props().addPlayerPropByID(sid, 0); }, {"any"}},
        {"used up", 2, [] { props().reducePlayerPropByID(sid, 2); }, {"any"}},
    };
    hear(props(), PropsInfoMgr::noticeMessage::produceProp, "first");
    hear(props(), PropsInfoMgr::noticeMessage::propGained, "gained");
    hear(props(), PropsInfoMgr::noticeMessage::prop, "any");
    for (const auto& c : cases) {
        props().setPlayerPropByID(sid, c.before);
        // Setting the starting count raises events of its own, which are thrown away so that only
        // the change under test is compared.
        takeHeard();
        c.change();
        EXPECT_EQ(takeHeard(), c.expected) << c.how;
    }

    // An item the player never had, bought: the reply adds one.
    ASSERT_EQ(props().getPlayerPropByID(1), 0);
    run(BuyPropCommand{1});
    EXPECT_THAT(takeHeard(), ElementsAre("first", "gained", "any"));
    // A login replaces the records without a change event: views rebuild on the reset.
    hear(props(), PropsInfoMgr::EVT_TYPE_RESET, "reset");
    // Three items appear with this login, and the listeners for counts stay silent all the same. A
    // view that listens only to count events would miss them.
    given([](devserver::Player& p) { p.addProps(1036, 3); });
    EXPECT_THAT(takeHeard(), ElementsAre("reset"));
}

}  // namespace
}  // namespace morvask::test
