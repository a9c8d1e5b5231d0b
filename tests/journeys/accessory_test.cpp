/*
 * Plays the whole client by taps from the home page, through supply-line and transport-line fights
 * and through accessory draws whose reply comes late, is dropped or is cut off. Each test starts
 * with playStrong, which sets the balances that later checks subtract from, and then compares
 * screen texts with what the client's managers hold. The two fight tests share
 * fightWithTheStrongest, which needs the army window open and returns once the fight and army
 * windows have left the top. The draw tests tell the server how to treat its next draw request
 * before the tap that sends one, so that order must stay.
 */
#include "devserver/player/player.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/strengthening/transport_line_manager.h"
#include "game/supply/supply_line_manager.h"
#include "journeys/home_journey.h"
#include "net/request_layer.h"
#include "protocol/accessory/accessory_messages.h"
#include "protocol/states/state_list.h"
#include "rules/props/prop_table.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/base/base_texts.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/results/fight_result_panel.h"
#include "screens/common/squad/army_form_set.h"
#include "screens/strengthening/strengthening_texts.h"
#include "support/battles.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

// Names both the aircraft that playStrong puts in the hangar and the node tapped on the army
// window, "aircraft20".
constexpr int kStrongestAircraft = 20;

/// The whole client, by taps from the home page, with a commander who has the accessories, the supply line and the
/// laboratory open, and a hangar strong enough to win their first battles.
class AccessoryJourney : public HomeJourney {
protected:
    void playStrong() {
        play();
        // The clock counts in milliseconds and the draw times in seconds, hence the division; 30 *
        // 3600 then puts each free draw 30 hours ahead.
        const Seconds now = clock.now() / 1000;
        given([now](devserver::Player& player) {
            // Goes first, so that the exact amounts below overwrite whatever it sets. The tests
            // count from them, as in 5000 gems less 200 for a reset.
            CityTest::enrich(player);
            player.profile().level = 30;
            player.profile().vipLevel = 5;
            player.profile().gems = 5000;
            player.profile().pvePoint = 50;
            player.record().supplyLine = {};
            // The whole box is replaced before one kind is filled, which leaves 2000 of kind 20 as
            // the only aircraft to choose.
            player.city().aircraftBox = {};
            player.city().aircraftBox.idle.of(kStrongestAircraft) = 2000;
            // Every draw kind waits, so that each draw is paid.
            for (const auto key : {protocol::StateKey::FreeDrawTime1, protocol::StateKey::FreeDrawTime2,
                                   protocol::StateKey::FreeDrawTime3})
                player.states().set(key, now + 30 * 3600);
        });
    }

    // For taps whose effect comes within a moment. Where the wait depends on a reply or on
    // loading, the tests add runUntil with a condition.
    void act(const Target& target) {
        tap(target);
        runFor(1);
    }
    // Without an open window this gives an empty string, so callers can compare names without a
    // null check.
    static std::string topWindow() {
        const auto window = WindowManager::getCurrentWindow();
        return window ? window->getClassName() : "";
    }

    /// On the army window: the strongest aircraft on the first position, then the fight, skipped to its result.
    void fightWithTheStrongest() {
        // ASSERT_EQ returns only from the function it stands in, so this helper must return void,
        // and the calling test goes on to its own checks after a failure here.
        ASSERT_EQ(topWindow(), "ArmyWindow");
        // A position that is already filled takes one tap more than an empty one, so the helper
        // works for a first fight and for a repeated one.
        if (!all<ArmyFormSet>().at(0)->getTeam()[0].empty()) act("formLoc1");
        act("formLoc1");
        tap(fmt::format("aircraft{}", kStrongestAircraft));
        act(Language::get("ug101"));
        act("uiFightButton");
        // The condition also holds before the loading screen has come up; the pause inside act
        // after the fight button gives it time to appear.
        runUntil("the battle's loading", [&] { return all<FightLoading>().empty(); });
        runFor(1);
        tap("uiSkipFightButton");
        playUntilOver(*this, *this, [&] { return !all<FightResultPanel>().empty(); });
        runFor(1);
        act("uiCloseButton");
        // Both names are excluded because callers check the top window next: stopping at the army
        // window would be too early.
        runUntil("the way back", [] { return topWindow() != "fightWindow" && topWindow() != "ArmyWindow"; });
        runFor(1);
    }
    // Does not tell one pop-up from another: a notice left open would pass for an award, so the
    // draw tests close each one before they ask again.
    bool hasPopup() const { return !all<AbstractAlter>().empty(); }
};

TEST_F(AccessoryJourney, AStageIsWonThroughTheArmyWindowAndAResetReopensIt) {
    playStrong();
    act("uiPartBtn");
    ASSERT_EQ(topWindow(), "AccessorySystemWindow");
    act(Language::get(texts::accessory::kSupplyLineTab));
    EXPECT_EQ(textOf("pointNum"), "Stages left: 5");

    act(find("stage1")->child("attack"));
    fightWithTheStrongest();
    EXPECT_EQ(topWindow(), "AccessorySystemWindow") << "the fight returns to the supply line";
    EXPECT_GT(SupplyLineManager::get().getSupplyInfoBySid(1).starNum, 0);
    EXPECT_TRUE(SupplyLineManager::get().judgeSupplyIsFinishBySid(1));
    EXPECT_EQ(textOf("pointNum"), "Stages left: 4");
    EXPECT_TRUE(find("stage1")->child("attack")->getIsGray());
    screenshot("journeys/accessory/stage_won");

    act("reset");
    EXPECT_TRUE(shows("200"));
    act("uiConfirmButton");
    // Waits for the client's own balance to reach 4800, which shows that the reply has been
    // applied; a fixed pause would not prove that.
    runUntil("the reset's reply", [] { return PlayerInstance::get().getDiamond() == 5000 - 200; });
    runFor(0.5);
    EXPECT_EQ(textOf("pointNum"), "Stages left: 5");
    EXPECT_EQ(textOf("remainNum"), "Resets left today: 1");
    EXPECT_FALSE(find("stage1")->child("attack")->getIsGray());

    // The stage again: the stars of its last win stay, and it takes no energy a second time.
    const int energy = PlayerInstance::get().getPlayerEnergy();
    act(find("stage1")->child("attack"));
    fightWithTheStrongest();
    EXPECT_TRUE(SupplyLineManager::get().judgeSupplyIsFinishBySid(1));
    EXPECT_GE(SupplyLineManager::get().getSupplyInfoBySid(1).starNum, 1);
    // The upper bound catches stars being added up: 3 from the first win and 3 from the second
    // would give 6.
    EXPECT_LE(SupplyLineManager::get().getSupplyInfoBySid(1).starNum, 3);
    EXPECT_EQ(PlayerInstance::get().getPlayerEnergy(), energy) << "only the day's first win costs energy";
}

TEST_F(AccessoryJourney, ATransportLineIsWonThroughTheArmyWindowAndCounted) {
    playStrong();
    walkTo("imgCommand");
    ASSERT_EQ(topWindow(), "LabWindow");
    act(Language::get(texts::strengthening::kTransportTab));
    // The tab can be open before its lines are drawn, so the test waits for the first row before
    // reading its status.
    runUntil("the lines", [&] { return !findAll("line1").empty(); });
    runFor(1);
    EXPECT_EQ(textOf(find("line1")->child("status")), "Challenges today: 0/3");
    const int energy = PlayerInstance::get().getPlayerEnergy();

    act(find("line1"));
    fightWithTheStrongest();
    EXPECT_EQ(topWindow(), "LabWindow");
    EXPECT_EQ(TransportLineManager::get().getHasChallengeCount(1), 1);
    EXPECT_EQ(textOf(find("line1")->child("status")), "Challenges today: 1/3");
    // Measured against the value read just before the fight, so the check does not depend on the
    // starting energy.
    EXPECT_EQ(PlayerInstance::get().getPlayerEnergy(), energy - 1);
    screenshot("journeys/accessory/line_won");
}

TEST_F(AccessoryJourney, ADroppedDrawIsToldAfterTheTimeOutAndALateOneStillPays) {
    playStrong();
    act("uiPartBtn");
    act(find("slot1_1"));
    act("go3");
    ASSERT_EQ(topWindow(), "AccessoryDrawCardWindow");
    // Adds up pieces, not kinds, so a prize of a kind already held still counts: 2 of one and 1 of
    // another make 3, and one more draw makes 4. Props 206 and 207 are counted along with the
    // blueprints.
    const auto bag = [] {
        int count = 0;
        for (const auto& info : PropsInfoMgr::get().getAllBluePrint()) count += info.num;
        return count + PropsInfoMgr::get().getPlayerPropByID(206) + PropsInfoMgr::get().getPlayerPropByID(207);
    };
    const int before = bag();

    bool timedOut = false;
    // The listener writes to timedOut by reference, so the flag must outlive it; declared in this
    // order, hearing is destroyed first.
    Owner hearing;
    CommonBroadcast::get().addEventListener(EVT_TYPE_NET_TIME_OUT, &hearing, [&timedOut] { timedOut = true; });
    const auto paidDraw = [this] {
        act(find("card2")->child("paidDraw"));
        act("uiConfirmButton");
    };

    // Answered after the time-out: the player is told, and the reply still pays and shows its award.
    server.next<protocol::AccessoryDrawCard>({.delaySeconds = 20});
    paidDraw();
    runUntil("the time-out", [&] { return timedOut; });
    runFor(1);
    EXPECT_TRUE(shows(Language::get(texts::base::kServerTakingTooLong)));
    act("uiConfirmButton");
    EXPECT_FALSE(hasPopup());
    // The time-out alone costs nothing: the client's balance changes only once the late reply
    // arrives, to 5000 - 80 = 4920.
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 5000);
    runUntil("the late reply", [] { return PlayerInstance::get().getDiamond() == 5000 - 80; });
    runFor(1);
    EXPECT_TRUE(hasPopup()) << "the award";
    screenshot("journeys/accessory/late_draw");
    EXPECT_EQ(bag(), before + 1);
    // The award has to go, or the hasPopup checks of the second draw would find it.
    for (const auto& popup : all<AbstractAlter>()) popup->hide();
    runFor(1);

    // Neither handled nor answered: told after the time-out; nothing changes, and nothing goes twice.
    timedOut = false;
    server.next<protocol::AccessoryDrawCard>({.drop = true});
    paidDraw();
    runUntil("the time-out", [&] { return timedOut; });
    runFor(1);
    EXPECT_TRUE(shows(Language::get(texts::base::kServerTakingTooLong)));
    act("uiConfirmButton");
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 5000 - 80);
    EXPECT_EQ(bag(), before + 1);
    EXPECT_FALSE(hasPopup()) << "no award is made up";
    // Only the first half of paidDraw: while the dropped draw is unanswered, the tap does not even
    // bring up the confirmation.
    act(find("card2")->child("paidDraw"));
    EXPECT_FALSE(hasPopup()) << "the draw still stands: no second one";
    // The late draw and the dropped one make two, since a dropped request is counted too; a
    // repeated request would make three.
    EXPECT_EQ(server.count<protocol::AccessoryDrawCard>(), 2);
    // Looks at the server's own record, because a charge whose reply was lost would leave the
    // client's balance unchanged as well.
    change([](devserver::Player& player) { EXPECT_EQ(player.profile().gems, 5000 - 80) << "the server drew nothing"; });
}

TEST_F(AccessoryJourney, ADrawCutAfterTheServerTookItIsReadOnceFromTheNextLogin) {
    playStrong();
    act("uiPartBtn");
    act(find("slot1_1"));
    act("go3");
    // Announced before the draw, because the cut connection logs this error during the test.
    log.expectError("NetErr");
    // The number of kinds held, not of pieces; the last checks compare it with the kinds held
    // after the draw.
    const int blueprints = static_cast<int>(PropsInfoMgr::get().getAllBluePrint().size());
    server.next<protocol::AccessoryDrawCard>({.cut = true});
    act(find("tenDraw")->child("tenDrawButton"));
    act("uiConfirmButton");
    // The reply never arrives, so the balance of 5000 - 3240 = 1760 can reach the client only
    // through the login that follows the cut.
    runUntil("the silent login", [] { return PlayerInstance::get().getDiamond() == 5000 - 3240; });
    runFor(2);
    EXPECT_FALSE(hasPopup()) << "no award is guessed";
    int held = 0;
    for (const auto& info : PropsInfoMgr::get().getAllBluePrint()) held += info.num;
    int onServer = 0;
    change([&](devserver::Player& player) {
        EXPECT_EQ(player.profile().gems, 5000 - 3240) << "charged once";
        // Both ends are included. The server is asked sid by sid while the client sums its own
        // list, so a prize lost or added twice makes the totals differ.
        for (PropSid sid = propSid::kFirstBlueprint; sid <= propSid::kLastBlueprint; ++sid)
            onServer += player.propCount(sid);
    });
    EXPECT_EQ(held, onServer) << "the prizes are in the bag once";
    // Keeps the equality above from passing when neither side received a prize.
    EXPECT_GT(static_cast<int>(PropsInfoMgr::get().getAllBluePrint().size()), blueprints);
    EXPECT_EQ(server.count<protocol::AccessoryDrawCard>(), 1);
}

}  // namespace
}  // namespace morvask::test
