// Marches from take-off to landing, against the development server.

#include "devserver/alliance/alliance.h"
#include "game/activities/activity_manager.h"
#include "game/activities/dynamic_requests.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/announce/announce_requests.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/mail/report_names.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/production/production_requests.h"
#include "game/tasks/task_requests.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/warn_queue_manager.h"
#include "protocol/login/login.h"
#include "rules/alliance/alliance_tables.h"
#include "rules/battle/battle_simulation.h"
#include "rules/city/city_rules.h"
#include "rules/prices.h"
#include "rules/tasks/task_tables.h"
#include "rules/world/march_rules.h"
#include "support/mirror.h"
#include "support/world_test.h"

namespace morvask::test {
namespace {

using namespace protocol;
using devserver::Player;

// Fixture for marches: short names for the client objects under test and helpers that send a
// squad, fly it and read its report. A usual test edits the server, logs in so that the client
// learns of the edit, runs commands, and then has expectMirrorMatchesLogin compare what the client
// holds with the server's state.
class MarchTest : public WorldTest {
protected:
    static ArmyTaskQueueManager& queue() { return ArmyTaskQueueManager::get(); }
    static PlayerInstance& me() { return PlayerInstance::get(); }
    static AircraftBox& aircraft() { return AircraftManager::get().aircraftBox; }
    static WarnBox& warnings() { return WarnQueueManager::get().warnBox; }

    // The default squad is four slots of five aircraft, which is all 20 that the player owns, so a
    // second march needs smaller squads for both. A refusal is only an EXPECT failure: the caller
    // goes on with whatever march the reply holds.
    March send(const MarchTargetInfo& target, bool isAttackOnly, const AircraftSlotList& squad = squadOf(4, 5)) {
        const auto answer = run(SendArmyCommand{target, isAttackOnly, squad});
        EXPECT_EQ(answer.state, ReturnCode::SUCCESS);
        return answer.reply.march;
    }

    // Counts the whole flight from now, so it belongs right after the sending; time that has
    // already passed is not taken off.
    void fly(const March& march) { passTime(static_cast<double>(march.movingCost)); }

    // Writes the shield for 86,400 seconds, one day, straight into the server's record, without an
    // item being used.
    void shield(PlayerId id) {
        change(id, [](const Player& player) { player.extendBuff(buffSid::kShield, 86'400); });
    }

    struct Report {
        FightMailInfo header;
        MailFightReportContent body;
    };

    // Takes the entry with the highest key in the report box, then asks the server for its body,
    // so each call costs a request. The newest entry must be a fight report: std::get throws on
    // another kind, such as a scout's.
    Report newestReport() {
        const auto& reports = MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos;
        if (reports.empty()) throw std::runtime_error{"no report has come"};
        const auto header = std::get<FightMailInfo>(reports.rbegin()->second);
        return {header, run(ReadMailCommand{MailBoxIndex::Reports, header.id}).reply.report};
    }
};

TEST_F(MarchTest, ASquadTakesAPointCollectsAndBringsItsLoadHome) {
    const MarchTargetInfo point = pointOfLevel(1);
    // Taken before take-off, because aircraft under way must still count towards the player's
    // strength.
    const std::int64_t power = me().getPlayerFight();
    const March sent = send(point, false);
    EXPECT_EQ(sent.movingCost, queue().computeBattleTime(home(), point.cell()));
    EXPECT_EQ(me().getPlayerFight(), power);
    EXPECT_TRUE(queue().selfIsQueue());
    expectMirrorMatchesLogin(*this);

    fly(sent);
    // A copy, since the item leaves the queue when the march lands and its squad is still needed
    // for the load at the end.
    const ArmyTaskQueueItem stationed = *queue().find(sent.id);
    ASSERT_EQ(stationed.status, MarchStatus::Stationed);
    EXPECT_EQ(me().getMaxAttackNPCLvl(), 1);
    const auto [header, body] = newestReport();
    EXPECT_EQ(header.resultType(), FightResultType::AttackWon);
    EXPECT_EQ(realDefend(body, isAboutResourcePoint(header)).full, realTitle2(header));
    EXPECT_EQ(body.awardData->exp, me().getPlayerExp());
    // Feeds the battle's starting data, fetched by the report's id, to the simulation here; it
    // must come to the same winner as the report, the attacker in camp 1.
    const FightInitData replay = run(PlayBackCommand{{header.id}}).reply;
    EXPECT_EQ(BattleSimulation{replay}.run(), Camp::CAMP1);
    expectMirrorMatchesLogin(*this);

    // Five minutes more than the gathering needs. The squad must stay on the point until it is
    // called back, and the surplus time must not add to its load.
    passTime(stationTime(stationed) + 300);
    // A stationed march has no flight to shorten, so the speed-up is refused as if it were not in
    // the queue.
    EXPECT_EQ(run(SpeedCollectCommand{sent.id}).state, ReturnCode::NOT_IN_QUEUE);
    run(WithdrawCommand{sent.id});
    EXPECT_NEAR(queue().find(sent.id)->remainingSec, sent.movingCost, 1);
    // Adds up all five resources, because the test does not care which one the point yields.
    const auto total = [] {
        return me().getGold() + me().getSteel() + me().getOil() + me().getSilicon() + me().getTati();
    };
    const double held = total();
    // On the way home a speed-up lands the march at once, so little else can change the resources
    // between the two sums.
    run(SpeedCollectCommand{sent.id});
    EXPECT_FALSE(queue().judgeIsTask());
    EXPECT_NEAR(total() - held, squadLoad(stationed.armyExpeditionAircrafts), 5);
    // Aircraft hit in the battle go to repair instead of vanishing, so idle and damaged ones
    // together still make the 20 that set out.
    EXPECT_EQ(aircraft().getNum(1) + aircraft().getRepairNum(), 20);
    expectMirrorMatchesLogin(*this);
}

/// The server finishes a factory order that is due before it brings a march home. The client's own end of the order
/// may come after the counts that the march's return brings: a second later after a leap of the clock, or a quarter
/// of a minute later after a login whose reply took that long, from which its clock runs behind the server's.
TEST_F(MarchTest, AnOrderThatEndedBeforeAMarchCameHomeIsCountedOnceAndOneThatEndsLaterStillCounts) {
    // An order runs for about 20 seconds, so orderedBeforeHome fixes its end: placed 30 seconds
    // before the landing it ends 10 before it, placed 10 seconds before it ends 10 after it.
    const struct {
        const char* what;
        double loginTakes;
        Seconds orderedBeforeHome;
        bool isHurried;
        bool leaps;
    } cases[]{
        {"behind by 15 s, the order ends 10 s before the march comes home", 15, 30, false, false},
        {"behind by 15 s, the order ends 10 s after the march comes home", 15, 10, false, false},
        {"behind by 15 s, the order ends 10 s before the march's end, but a speed-up brings it home at once", 15, 30,
         true, false},
        {"a leap past the march's end and the order's after it", 0, 15, false, true},
    };
    for (const auto& [what, loginTakes, orderedBeforeHome, isHurried, leaps] : cases) {
        SCOPED_TRACE(what);
        // The delay has to be set before the login it applies to. The cases share one server and
        // player, with only this login between them.
        server.next<LoginWithTourist>({.delaySeconds = loginTakes});
        login();
        const March sent = send(pointOfLevel(1), true);
        fly(sent);
        const Seconds home = queue().find(sent.id)->endTimeSec;
        // The clock counts milliseconds while march times are in seconds, hence the division.
        passTime(static_cast<double>(home - orderedBeforeHome - clock.now() / 1000));
        const auto order = run(RecruitCommand{1, BuildingId{2}, 21}).reply;
        ASSERT_NEAR(order.endTimeSec, home - orderedBeforeHome + 20, 2);
        // The march lands now, with about 30 seconds of flight left, so the order that would have
        // ended before the landing ends some 20 seconds after it.
        if (isHurried) run(SpeedCollectCommand{sent.id});

        if (leaps) {
            // One leap over both ends: the landing is 15 seconds away and the order's end about
            // 20.
            skip(30);
        } else {
            // The order needs about 20 seconds and the client's clock may be 15 behind, so its end
            // is seen after some 35 at the latest; a shorter run could stop before it.
            runFor(40);
        }
        EXPECT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::IsEmpty());
        expectMirrorMatchesLogin(*this);
    }
}

/// The server writes a march's return at the end of its way home. Held back behind a slow reply, it can come in the
/// frame in which a factory order that ended after it ends here too, before the client's look at the order: the order
/// is not in the counts it brings, and still adds its aircraft.
TEST_F(MarchTest, AMarchsReturnHeldBehindASlowReplyLeavesALaterOrderToCount) {
    const March sent = send(pointOfLevel(1), true);
    fly(sent);
    const Seconds home = queue().find(sent.id)->endTimeSec;
    // Places the order 15 seconds before the landing; with its 20 seconds it ends about 5 seconds
    // after the march is home.
    passTime(static_cast<double>(home - 15 - clock.now() / 1000));
    const auto order = run(RecruitCommand{1, BuildingId{2}, 21}).reply;
    ASSERT_NEAR(order.endTimeSec, home + 5, 2);
    server.next<protocol::GetAnnounceInfo>({.delaySeconds = 30});
    // Sent without waiting for the reply, which takes 30 seconds and keeps back what the server
    // sends after it.
    exec(GetAnnounceInfoCommand{});
    // Stops between the two ends: 18 seconds is past the landing at 15 and short of the order's
    // end at about 20.
    runFor(18);
    ASSERT_FALSE(queue().find(sent.id)) << "the march has come home on both sides, its return held back";
    ASSERT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::SizeIs(1));

    // Now 32 seconds have passed since the slow request, so its reply at 30, the march's return
    // behind it and the order's end all fall into this one leap.
    skip(14);
    EXPECT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::IsEmpty());
    expectMirrorMatchesLogin(*this);
}

/// After a leap of the clock the server brings a march home late, having first finished a factory order and grown the
/// city's resources in whole steps up to that moment. The client, whose clock runs behind the server's since a slow
/// login, reads the return before the order has ended on its own clock: the time that the resources were grown to,
/// which the return brings, is past the order's end, so the counts hold the order.
TEST_F(MarchTest, AMarchsLateReturnHoldsAnOrderThatEndedBeforeTheGrowthItBrings) {
    // Leaves the client's clock 15 seconds behind the server's, on which the whole case rests.
    server.next<LoginWithTourist>({.delaySeconds = 15});
    login();
    const March sent = send(pointOfLevel(1), true);
    fly(sent);
    const Seconds home = queue().find(sent.id)->endTimeSec;
    passTime(static_cast<double>(home - 15 - clock.now() / 1000));
    const auto order = run(RecruitCommand{1, BuildingId{2}, 21}).reply;
    // The order must outlast the flight, or it would be in the counts of a return that came on
    // time as well.
    ASSERT_GT(order.endTimeSec, home);
    // The city's growth steps fall a second after the order's end; the next is due a minute later.
    change([&](const Player& player) { player.city().resources.resourceTime = order.endTimeSec + 1 - kGrowthStep; });

    // Lands 6 seconds after the order's end by the server's time, when the growth step due 1
    // second after that end has been taken. The client's clock, 15 seconds behind, still shows 9
    // seconds to go, so its queue keeps the order.
    skip(static_cast<double>(order.endTimeSec + 6 - clock.now() / 1000));
    ASSERT_FALSE(queue().find(sent.id)) << "the march has come home";
    ASSERT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::SizeIs(1)) << "the order runs on here";
    // Long enough for the 9 seconds left on the client's clock. The order then leaves the queue,
    // but must not add aircraft that the return has already counted.
    runFor(20);
    EXPECT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::IsEmpty());
    expectMirrorMatchesLogin(*this);
}

TEST_F(MarchTest, ARaidGoesOnWhileTheServerIsDownAndThePlayerAway) {
    const March sent = send(pointOfLevel(1), true);
    server.stop();
    // Twice the flight time covers the way out and back, since a raid does not stay at its target.
    // The server is down for all of it and has to settle the march after its start.
    skip(static_cast<double>(2 * sent.movingCost));
    server.start();
    login();
    EXPECT_FALSE(queue().judgeIsTask());
    EXPECT_EQ(aircraft().getNum(1) + aircraft().getRepairNum(), 20);
    EXPECT_GT(std::ranges::max(newestReport().body.resources), 0);
}

TEST_F(MarchTest, AircraftComeHomeByPushAlsoWhenTheCountdownHasEndedTheMarch) {
    const March sent = send(pointOfLevel(1), true);
    // Half a minute out means half a minute back: the recalled march turns round where it is.
    skip(30);
    run(WithdrawCommand{sent.id});
    EXPECT_NEAR(queue().find(sent.id)->remainingSec, 30, 1);
    EXPECT_EQ(run(WithdrawCommand{sent.id}).state, ReturnCode::ALREADY_IN_PROGRESS);
    // Drops the march from the client's queue alone, while it is still flying on the server. The
    // aircraft must come home by the server's push, even though the client no longer knows the
    // march.
    queue().removeItem(sent.id);
    skip(31);
    // The squad was recalled before it reached the point, so there was no battle and all 20 are
    // idle again, none in repair.
    EXPECT_EQ(aircraft().getNum(1), 20);
    expectMirrorMatchesLogin(*this);
}

TEST_F(MarchTest, ASpedUpAttackThatFailsLeavesOnlyRepairs) {
    // Two aircraft against a point of level 12, chosen to lose.
    const March sent = send(pointOfLevel(12), false, squadOf(1, 2));
    const std::int64_t diamonds = me().getDiamond();
    run(SpeedCollectCommand{sent.id});
    // No time has passed since take-off, so the price is that of the whole flight.
    EXPECT_EQ(me().getDiamond(), diamonds - prices::hurry(static_cast<double>(sent.movingCost)));
    // A beaten squad has no way home: the march is over at once and both aircraft are in repair.
    EXPECT_FALSE(queue().judgeIsTask());
    EXPECT_EQ(aircraft().getRepairNum(), 2);
    EXPECT_EQ(newestReport().header.resultType(), FightResultType::AttackLost);
    expectMirrorMatchesLogin(*this);
}

TEST_F(MarchTest, ARefusedMarchChangesNothing) {
    Peer shielded{*this, server, "shielded"};
    shield(cityOf(shielded).id);
    const MarchTargetInfo point = pointOfLevel(1);
    const MapCell empty = freeCell();
    // Each row breaks one rule: an empty cell, the player's own city, an owner who does not live
    // at the named cell, a shielded city, no aircraft, six in a slot that holds five, and 25
    // aircraft where the player has 20.
    const struct {
        MarchTargetInfo target;
        AircraftSlotList squad;
        ReturnCode code;
    } cases[]{
        {{empty.x, empty.y}, squadOf(1, 1), ReturnCode::INVALID_TARGET},
        {{home().x, home().y, PlayerId{playerId()}}, squadOf(1, 1), ReturnCode::INVALID_TARGET},
        {{point.x, point.y, cityOf(shielded).id}, squadOf(1, 1), ReturnCode::TARGET_MOVED},
        {cityOf(shielded), squadOf(1, 1), ReturnCode::TARGET_SHIELDED},
        {point, {}, ReturnCode::INVALID_SQUAD},
        {point, squadOf(1, 6), ReturnCode::INVALID_SQUAD},
        {point, squadOf(5, 5), ReturnCode::LACK_OF_AIRCRAFT},
    };
    for (const auto& [target, squad, code] : cases) EXPECT_EQ(run(SendArmyCommand{target, true, squad}).state, code);
    EXPECT_EQ(run(WithdrawCommand{1}).state, ReturnCode::NOT_IN_QUEUE);

    // Three marches may be out at once, even to the same point. With one aircraft each, 17 stay at
    // home, so the fourth is refused for the limit and not for a lack of aircraft.
    for (int i = 0; i < 3; ++i) send(point, true, squadOf(1, 1));
    EXPECT_EQ(run(SendArmyCommand{point, true, squadOf(1, 1)}).state, ReturnCode::MARCH_LIMIT);
    expectMirrorMatchesLogin(*this);
}

TEST_F(MarchTest, TheDefenderIsWarnedPlunderedAndCanStrikeBack) {
    // Moves five aircraft from the idle ones to the city's guard; setting the guard alone would
    // give the player five too many.
    change(playerId(), [](const Player& player) {
        player.spendAircraft(1, 5);
        player.city().aircraftBox.defence = squadOf(1, 5);
    });
    login();
    Peer raider{*this, server, "raider"};
    const March raid = raider.call(SendArmy{home(), PlayerId{playerId()}, true, squadOf(4, 5)}).reply.march;
    sync();
    // Warnings are keyed by the attacker's id and the march's id together.
    EXPECT_EQ(warnings().warnings().at({raid.sourceId, raid.id}).attackerName, raider.record.profile.name);
    expectMirrorMatchesLogin(*this);

    const double steel = me().getSteel();
    // The speed-up brings the raid to the city at once, and the battle is fought before the sync.
    raider.call(SpeedCollect{raid.id});
    sync();
    EXPECT_FALSE(warnings().judgeQueue());
    EXPECT_TRUE(aircraft().getDefend().isEmpty());
    const auto [header, body] = newestReport();
    EXPECT_EQ(header.resultType(), FightResultType::DefenceLost);
    EXPECT_LT(body.resources.at(1), 0);
    // Index 1 of the report's resources is steel, negative for the one who was robbed, so adding
    // it lowers the stock.
    EXPECT_EQ(me().getSteel(), steel + body.resources.at(1));
    EXPECT_GT(body.revenge, 0);
    expectMirrorMatchesLogin(*this);

    // The second speed-up ends the way home. The loot is negative in the defender's report, so
    // subtracting it gives the raider's stock plus the plunder.
    raider.call(SpeedCollect{raid.id});
    const BackForcePush back = raider.pushes<BackForcePush>().at(0);
    EXPECT_EQ(back.resources.steel, raider.record.city.resources.steel - body.resources.at(1));

    const RevengeCommand revenge{{{body.attackFieldX, body.attackFieldY}, body.attackerId}};
    // The player's own shield must fall when an attack sets out from behind it.
    shield(PlayerId{playerId()});
    const March strike = send(MarchTargetInfo::of(run(revenge).reply), true, squadOf(1, 5));
    EXPECT_FALSE(BuffQueueInfoMgr::get().checkActive(buffSid::kShield));
    fly(strike);
    const Report unopposed = newestReport();
    EXPECT_EQ(unopposed.header.resultType(), FightResultType::AttackWon);
    // The raider keeps no guard, so the strike wins without a battle and there is nothing to play
    // back.
    EXPECT_FALSE(unopposed.body.isplayBack);
    expectMirrorMatchesLogin(*this);

    // The report still names the old cell, so the same revenge finds the raider gone.
    raider.call(WorldMapFly{freeCell(), true});
    EXPECT_EQ(run(revenge).state, ReturnCode::TARGET_MOVED);
}

TEST_F(MarchTest, AComputerCityIsPlunderedAndStandsGuardAgain) {
    MarchTargetInfo city;
    // The search doubles as the assignment: the condition writes each cell it looks at into city,
    // and the one that ends the search stays there.
    nearest([&](const devserver::WorldMap& map, MapCell cell) {
        city = {cell.x, cell.y, PlayerId{map.ownerAt(cell)}};
        return city.isPlayer();
    });
    // Takes away what could block or sway the attack, so that a guard of two meets the full squad.
    change(city.id, [](const Player& computer) {
        computer.removeBuff(buffSid::kShield);
        computer.city().technologiesInfo = {};
        computer.city().aircraftBox.defence = squadOf(1, 2);
    });
    fly(send(city, true));
    const std::vector<int> spoils = newestReport().body.resources;
    // The loot is measured against the aircraft still on the march, not those sent, because losses
    // lower what can be carried.
    EXPECT_NEAR(std::reduce(spoils.begin(), spoils.end()), squadLoad(queue().getData()->armyExpeditionAircrafts), 5);
    // Scouting costs by the level of whichever city lies nearest.
    change(playerId(), [](const Player& player) { player.resources().money = GameCfg::SCOUNT_COST_MONEY.back(); });
    // The guard was beaten a moment ago, yet the scout must find it at full strength again.
    EXPECT_EQ(run(WorldMapScoutComman{city}).reply.report.defendAircrafts, squadOf(1, 2));
}

TEST_F(MarchTest, ARecalledAttackTakesItsWarningAlong) {
    Peer raider{*this, server, "raider"};
    // Sent and recalled before the client hears of either, so both messages arrive in the same
    // sync: the toast is still shown once, but no warning may stay.
    raider.call(Withdraw{raider.call(SendArmy{home(), PlayerId{playerId()}, true, squadOf(1, 1)}).reply.march.id});
    sync();
    EXPECT_EQ(feedback.warningToasts.size(), 1U);
    EXPECT_FALSE(warnings().judgeQueue());
    expectMirrorMatchesLogin(*this);
}

TEST_F(MarchTest, AnAttackWhoseTargetHasChangedComesBackUnfought) {
    Peer mover{*this, server, "mover"};
    Peer hider{*this, server, "hider"};
    // The first speed-up brings the march to its target, where it is called off, and the second
    // brings it home. Without the second it would keep one of the three places that the later
    // marches need.
    const auto expectCalledOff = [&](const March& march, InvalidAttack reason) {
        run(SpeedCollectCommand{march.id});
        EXPECT_EQ(queue().find(march.id)->status, MarchStatus::Returning);
        EXPECT_EQ(newestReport().header.resultType(), FightResultType::AttackInvalid);
        EXPECT_EQ(newestReport().body.invalidType, reason);
        run(SpeedCollectCommand{march.id});
    };
    const March afterMover = send(cityOf(mover), true, squadOf(1, 1));
    const March afterHider = send(cityOf(hider), true, squadOf(1, 1));
    // Both targets change only after take-off; had they changed earlier, the sending itself would
    // be refused.
    mover.call(WorldMapFly{freeCell(), true});
    shield(cityOf(hider).id);
    expectCalledOff(afterMover, InvalidAttack::TargetMoved);
    expectCalledOff(afterHider, InvalidAttack::TargetProtected);

    // Two squads for the same point, both sent while it is free. The first takes it, so the second
    // finds the player's own troops there.
    const March first = send(pointOfLevel(1), false, squadOf(3, 5));
    const March second = send(pointOfLevel(1), false, squadOf(1, 1));
    run(SpeedCollectCommand{first.id});
    expectCalledOff(second, InvalidAttack::HeldByOwnTroops);
    expectMirrorMatchesLogin(*this);
}

TEST_F(MarchTest, AnAttackFightsWithTheAlliancesSciencesAndMeetsItsTask) {
    constexpr int kFirstAttackTask = taskRange::MAXNPC.first;
    const double plainHit = me().getAircraftAttributes(1).hit;
    onServer([](devserver::Context leader) {
        // The 120 points in this science must show as 2 more hit in the battle's data below.
        devserver::Alliance::found(leader, "Wings").addSciencePoints(allianceScience::TYPE_HIT, 40 + 80);
        Player{leader}.record().task.held = {kFirstAttackTask};
    });
    login();
    // Asked for before the attack, to show that the task is not already met.
    EXPECT_EQ(run(FinishTaskCommand{{kFirstAttackTask}}).state, ReturnCode::CONDITIONS_NOT_MET);

    fly(send(pointOfLevel(1), true));
    const FightInitData replay = run(PlayBackCommand{{newestReport().header.id}}).reply;
    EXPECT_EQ(replay.camp1.aircrafts[0].baseHit, plainHit + 2);
    EXPECT_EQ(run(FinishTaskCommand{{kFirstAttackTask}}).state, ReturnCode::SUCCESS);
}

TEST_F(MarchTest, TheActivitiesCountEveryAttackButOnlyWhatWasGathered) {
    // Asks the server anew on each call and adds up the rows, so a result can be compared with an
    // earlier one.
    const auto collected = [&] {
        int total = 0;
        const auto detail = run(GetDynamicDataCommand{ActivityManager::get().collectResourceInfo}).reply;
        for (const auto& row : detail.rows) total += row.hasCollectRes;
        return total;
    };
    const March raid = send(pointOfLevel(1), true);
    fly(raid);
    run(SpeedCollectCommand{raid.id});
    // Plunder from a raid is not gathering and must leave the sum at nothing.
    EXPECT_EQ(collected(), 0);

    const March sent = send(pointOfLevel(1), false, squadOf(3, 5));
    fly(sent);
    const ArmyTaskQueueItem stationed = *queue().find(sent.id);
    passTime(stationTime(stationed) + 1);
    run(WithdrawCommand{sent.id});
    run(SpeedCollectCommand{sent.id});
    EXPECT_NEAR(collected(), squadLoad(stationed.armyExpeditionAircrafts), 5);
    // This activity counts the raid and the gathering march alike.
    EXPECT_EQ(run(GetDynamicDataCommand{ActivityManager::get().gameOfWarInfo}).reply.num, 2);
}

TEST_F(MarchTest, AStationedSquadHoldsItsPointUntilAStrongerOneComes) {
    const MarchTargetInfo point = pointOfLevel(1);
    const March mine = send(point, false, squadOf(2, 5));
    fly(mine);
    Peer rival{*this, server, "rival"};
    // Exactly enough for both attacks: one aircraft for the first, then six slots of five for the
    // second, whatever becomes of the first.
    change(cityOf(rival).id, [](const Player& player) { player.city().aircraftBox.idle.of(1) = 31; });
    EXPECT_EQ(rival.call(WorldMapScout{point.cell()}).reply.report.garrisonName, me().getPlayerName());
    // The sync before the flight lets the warning reach the client, which has to show it while the
    // attack is still under way.
    const auto attack = [&](const AircraftSlotList& squad) {
        const March march = rival.call(SendArmy{point.cell(), PlayerId{}, false, squad}).reply.march;
        sync();
        EXPECT_TRUE(warnings().judgeQueue());
        fly(march);
    };

    // One aircraft against ten: the defenders win and stay.
    attack(squadOf(1, 1));
    EXPECT_EQ(newestReport().header.resultType(), FightResultType::DefenceWon);
    EXPECT_EQ(queue().find(mine.id)->status, MarchStatus::Stationed);
    expectMirrorMatchesLogin(*this);

    // Thirty against ten: the squad is thrown off its point and its ten aircraft go straight to
    // repair, with no march home. The rival's last push shows it stationed there instead.
    attack(squadOf(6, 5));
    EXPECT_EQ(newestReport().body.thirdName, mine.targetName);
    EXPECT_FALSE(queue().judgeIsTask());
    EXPECT_EQ(aircraft().getRepairNum(), 10);
    EXPECT_EQ(rival.pushes<BattleForcePush>().back().status, MarchStatus::Stationed);
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
