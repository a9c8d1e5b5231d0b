// What the client makes of marches and warnings, apart from what the server decides.

#include "game/alliance/alliance_manager.h"
#include "game/player/user_info.h"
#include "game/states/set_states.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/warn_queue_manager.h"
#include "services/game_utils.h"
#include "services/language.h"
#include "support/world_test.h"

namespace morvask::test {
namespace {

using namespace protocol;
using Queue = ArmyTaskQueueManager;
using enum MarchStatus;

class MarchQueueTest : public WorldTest {
protected:
    static Queue& queue() { return Queue::get(); }

    // The clock runs in milliseconds and the server's times are in seconds. A negative argument
    // gives a moment already past, which the tests use for overdue flights and full stations.
    Seconds serverTimeIn(Seconds seconds) const { return clock.now() / 1000 + seconds; }

    /// A stationed one is full after 60 s.
    March march(std::int64_t id, MarchStatus status, Seconds endsIn) const {
        return {id,  serverTimeIn(endsIn), PlayerId{playerId()}, PlayerId{}, "oil_mine.17", status, 5, 6, 130,
                100, squadOf(1, 1)};
    }

    void hearMarch(std::int64_t id) {
        for (const auto& [event, name] : {std::pair{Queue::EVT_START_BACK_REFRESH, "turned"},
                                          {Queue::EVT_BATTLE_REMAIN_TIME, "out"},
                                          {Queue::EVT_BATTLE_OVER, "arrived"},
                                          {Queue::EVT_STATION_REMAIN_TIME, "collecting"},
                                          {Queue::EVT_STATION_OVER, "full"},
                                          {Queue::EVT_BACK_REMAIN_TIME, "back"},
                                          {Queue::EVT_BACK_OVER_TIME, "gone"}}) {
            hear(queue(), event, name);
            // The form addressed to one march carries its id in the name, so "out7" and "out" can
            // be told apart and their order checked.
            hear(queue(), event.of(id), name + std::to_string(id));
        }
        hear(queue(), Queue::EVT_HOMEPAGE_RIGHT_BAR, "bar");
    }

    Names heardAfter(double seconds) {
        skip(seconds);
        return takeHeard();
    }

    Names heardAt(const BattleForcePush& push) {
        // The push is only queued here; `sync` has to deliver it before the events are taken.
        server.push(playerId(), push);
        sync();
        return takeHeard();
    }
};

TEST_F(MarchQueueTest, EachPhaseRaisesItsEventsAndOnlyAReturnEndsByItself) {
    // The first gift's countdown is a timer too.
    skip(SetStates::get().giftState.getTime() + 2);
    // Counted before there are marches, so that the last check can show that the finished march
    // has left no timer behind.
    const int idleTimers = Scheduler::get().pendingCount();
    queue().init({{{7, march(7, Outbound, 5)}}});
    EXPECT_EQ(queue().find(7)->targetName, Language::get("uc237") + " Lv.17");
    hearMarch(7);
    EXPECT_EQ(heardAfter(1), (Names{"out7", "out", "bar"}));
    // Six seconds have now passed of a flight of five. A skip is one jump and gives one tick,
    // however long it is, which is why the events come once.
    EXPECT_EQ(heardAfter(5), (Names{"arrived7", "arrived", "bar"}));
    // Without word from the server the march stays in its phase and goes on reporting its arrival.
    EXPECT_EQ(heardAfter(1), (Names{"arrived7", "arrived", "bar"}));

    EXPECT_EQ(heardAt({false, 7, Stationed, serverTimeIn(0), 100, squadOf(1, 2)}),
              (Names{"arrived7", "arrived", "bar", "collecting7"}));
    // Two aircraft take twice the 60 s of the single one in `march`. The tolerance allows for the
    // tick.
    EXPECT_NEAR(queue().find(7)->remainingSec, 120, 1);
    EXPECT_EQ(heardAfter(1), (Names{"collecting7", "collecting", "bar"}));
    EXPECT_EQ(heardAfter(120), (Names{"full7", "full", "bar"}));

    // Nothing is known of march 8, so the push passes without an event.
    EXPECT_EQ(heardAt({true, 8}), Names{});
    EXPECT_EQ(heardAt({false, 7, Returning, serverTimeIn(9), 100, squadOf(1, 2)}),
              (Names{"arrived", "turned", "back7"}));
    EXPECT_EQ(heardAfter(1), (Names{"back7", "back", "bar"}));
    EXPECT_EQ(heardAfter(9), (Names{"gone7", "gone", "bar"}));
    EXPECT_FALSE(queue().judgeIsTask());
    EXPECT_EQ(Scheduler::get().pendingCount(), idleTimers);
}

TEST_F(MarchQueueTest, TheHomeButtonShowsTheFirstFlightThenAFullStationThenTheLongest) {
    // In the third row march 3 wins with 50 s left against 90: the late flight 4 is skipped and
    // the full station 1 has to stand back. In the fourth, march 2 is past its 60 s and so full.
    // In the last, about 40, 60 and 50 s remain, and march 2 has the longest to go.
    const struct {
        std::vector<March> marches;
        std::optional<std::int64_t> shown;
    } cases[]{
        {{}, std::nullopt},
        {{march(1, Outbound, -5)}, std::nullopt},
        {{march(1, Stationed, -90), march(2, Outbound, 90), march(3, Returning, 50), march(4, Outbound, -5)}, 3},
        {{march(1, Stationed, 0), march(2, Stationed, -90), march(3, Stationed, 10)}, 2},
        {{march(1, Stationed, -20), march(2, Stationed, 0), march(3, Stationed, -10)}, 2},
    };
    for (const auto& [marches, shown] : cases) {
        MarchList list;
        for (const March& each : marches) list.marches[each.id] = each;
        // Replaces the marches of the row before, so the rows do not affect each other.
        queue().init(list);
        skip(1);
        const auto picked = queue().getData();
        EXPECT_EQ(picked ? std::optional{picked->id} : std::nullopt, shown);
    }
}

TEST_F(MarchQueueTest, AnAttackIsCheckedAgainstShieldsOwnTroopsAlliesAndTheLimit) {
    queue().init({{{1, march(1, Stationed, 0)}}});
    EXPECT_EQ(queue().judgeIsAttackInWorld({9, 9}), true);
    // The player's own march is stationed on this cell.
    EXPECT_EQ(queue().judgeIsAttackInWorld({5, 6}), false);
    EXPECT_EQ(queue().judgeIsAttackInWorld({.id = PlayerId{77}, .isProtection = true}), false);
    EXPECT_EQ(feedback.alerts.at(0).text, Language::get("uc450"));
    EXPECT_EQ(feedback.alerts.at(1).text, Language::get("uc211"));

    queue().addItem(march(2, Outbound, 9));
    queue().addItem(march(3, Outbound, 9));
    // Marches 2 and 3 bring the total to three, which is the limit, so the cell that was allowed
    // above is now refused.
    EXPECT_EQ(queue().judgeIsAttackInWorld({9, 9}), false);
    EXPECT_EQ(feedback.vipTipLines.at(1), Language::get("uc321", 0, 3));
    // A target with a player's id is still allowed at the same limit.
    EXPECT_EQ(queue().judgeIsAttackInWorld({.id = PlayerId{77}}), true);

    AllianceManager::get().myAlliance().id = AllianceId{4};
    int confirmations = 0;
    // No value means that the question is still open: the alert asks first, and only a positive
    // answer runs the callback.
    EXPECT_EQ(queue().judgeIsAttackInWorld({.id = PlayerId{77}, .allianceId = AllianceId{4}},
                                           {this, [&] { ++confirmations; }}),
              std::nullopt);
    feedback.alerts.back().onClosed(false);
    EXPECT_EQ(confirmations, 0);
    feedback.alerts.back().onClosed(true);
    EXPECT_EQ(confirmations, 1);
}

TEST_F(MarchQueueTest, WarningsAreToldApartByBothIdsAndLeaveByPushOrByTime) {
    WarnBox& box = WarnQueueManager::get().warnBox;
    hear(box, WarnBox::EVT_ADD_SINGLE_QUEUE_REFRESH, "added");
    hear(box, WarnBox::EVT_TIME_REFRESH.of(345, 12), "tick");
    hear(box, WarnBox::EVT_REMOVE_SINGLE_QUEUE_REFRESH.of(345, 12), "mine");
    hear(box, WarnBox::EVT_REMOVE_SINGLE_QUEUE_REFRESH, "any");
    // Both pairs of ids read 34512 when joined, so a key made of the digits alone would mix them
    // up. The third push repeats the first: it is announced again, but one warning remains and
    // ticks once.
    for (const auto& [sourceId, qid] : {WarnBox::Key{PlayerId{345}, 12}, {PlayerId{34}, 512}, {PlayerId{345}, 12}}) {
        server.push(playerId(), AddWarningPush{{sourceId, qid, 1, 1, "Rook", serverTimeIn(10)}});
    }
    EXPECT_EQ(heardAfter(1), (Names{"added", "added", "added", "tick"}));
    EXPECT_EQ(feedback.warningToasts, Names(3, Language::get("uc943") + Language::get("uc866")));

    server.push(playerId(), RemoveWarningPush{PlayerId{34}, 512});
    server.push(playerId(), RemoveWarningPush{PlayerId{34}, 512});
    // The second removal finds nothing and stays silent. "mine" is missing because the pair
    // addressed there is the other one.
    EXPECT_EQ(heardAfter(1), (Names{"any", "tick"}));
    EXPECT_NEAR(box.warnings().at({PlayerId{345}, 12}).remainingSec, 8, 1);
    // This time no push comes; the warning leaves because its ten seconds are over.
    EXPECT_EQ(heardAfter(10), (Names{"mine", "any"}));
    EXPECT_FALSE(box.judgeQueue());
}

TEST_F(MarchQueueTest, TimesFromTheServerAreShiftedOnce) {
    GameUtils::setTimeZoneOffset(3600);
    queue().addItem(march(1, Outbound, 0));
    // One shift gives 3,600 s ahead; a second would give 7,200. The checks below repeat this for
    // each way in which a time arrives: a new march, a battle push, a withdrawal and a list of
    // warnings.
    EXPECT_EQ(queue().find(1)->endTimeSec, serverTimeIn(3600));
    queue().applyBattle({false, 1, Stationed, serverTimeIn(5)});
    EXPECT_EQ(queue().find(1)->endTimeSec, serverTimeIn(3605));
    queue().withDrawAircraft(march(2, Returning, 9), 1);
    // The returning march carries id 2, but its end time, 9 + 3,600, goes to march 1, which was
    // named in the call.
    EXPECT_EQ(queue().find(1)->endTimeSec, serverTimeIn(3609));

    WarnQueueManager::get().warnBox.decode({{{.endTimeSec = serverTimeIn(0)}}});
    // Only the time was filled in, so the warning lies under the default key.
    EXPECT_EQ(WarnQueueManager::get().warnBox.warnings().at({}).endTimeSec, serverTimeIn(3600));
}

}  // namespace
}  // namespace morvask::test
