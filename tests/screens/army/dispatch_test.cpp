/*
 * Checks what stands between the army window's fight button and an actual fight or march: a squad,
 * energy, the state of the target point and the player's own shield. Fights are recognised by the
 * route they lead to, which one test replaces with a recorder, and marches by the SendArmy
 * requests the server counts. Under the guide a march and its recall play out in the client alone.
 */
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/player/profile_requests.h"
#include "game/player/vip_manager.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "game/supply/supply_line_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "protocol/world/world_messages.h"

#include "army_screen_test.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/battle_routes.h"

namespace morvask::test {
namespace {

using protocol::SendArmy;

class ArmyDispatch : public ArmyScreenTest {
protected:
    // Runs before each test body, so every test starts with 100 idle aircraft of kind 20 and
    // nothing else in the hangar.
    ArmyDispatch() { givenAircraft({{20, 100}}); }

    static PlayerInstance& player() { return PlayerInstance::get(); }
    // Adds the current energy with its sign turned, which leaves exactly zero.
    static void drainEnergy() { player().addPlayerEnergy(-player().getPlayerEnergy()); }
    void send() { choose("uiFightButton"); }
    // The choice is read from the button's picture: the attack icon stands for a squad that comes
    // back, any other for one that stays.
    bool returnsAfterFight() const { return find<Button>("uiPlayerOrNpc")->getSource() == "armyAttackIcon.png"; }
};

TEST_F(ArmyDispatch, EachFightNeedsASquadAndEnergyButAPaidSupplyStageNeedsNoEnergy) {
    // The three fight routes write into one list, and each target below has its own number, so the
    // list tells which fights opened and in what order.
    std::vector<int> fights;
    routeTable.bind<routes::ChapterFight>([&](const routes::ChapterFight& to) { fights.push_back(to.chapterSid); });
    routeTable.bind<routes::TransportLineFight>([&](const routes::TransportLineFight& to) { fights.push_back(to.id); });
    routeTable.bind<routes::SupplyLineFight>([&](const routes::SupplyLineFight& to) { fights.push_back(to.sid); });
    const auto sendTo = [this](const auto& route) {
        show(route);
        send();
        // Without energy the send ends in an offer to buy some, which is declined so that it does
        // not stay open over the next route.
        if (shows("buy more energy")) choose("uiCancelButton");
    };
    const auto sendEverywhere = [&] {
        sendTo(routes::ArmyForBattle{1});
        sendTo(routes::ArmyForTransportLine{2});
        sendTo(routes::ArmyForSupplyLine{3});
        sendTo(routes::ArmyForSupplyLine{4});
        // Hands over the list and leaves an empty one, so the next round starts from nothing.
        return std::exchange(fights, {});
    };
    EXPECT_EQ(sendEverywhere(), (std::vector{1, 2, 3, 4}));

    drainEnergy();
    // Only stage 4 counts as paid. Stage 3 takes the same route and must still be stopped, which
    // leaves 4 as the sole fight.
    SupplyLineManager::get().setEnergyCostFinishBySid(4);
    EXPECT_EQ(sendEverywhere(), std::vector{4});

    // The window was last opened for stage 4, which needs no energy, so the emptied squad is the
    // only thing that can stop this send.
    tap("formLoc1");
    send();
    EXPECT_TRUE(says("ug327"));
    EXPECT_TRUE(fights.empty());
}

TEST_F(ArmyDispatch, AnEnergyPurchaseCanBeRefusedUnaffordableOrUsedUp) {
    drainEnergy();
    show(routes::ArmyForBattle{1});
    server.next<protocol::BuyEnergy>({.refusal = ReturnCode{7}});
    send();
    choose("uiConfirmButton");
    EXPECT_TRUE(says("er7"));

    // Four diamonds do not cover the price, and the client sees that itself: the count stays at
    // the one purchase the server refused.
    player().setDiamond(4);
    send();
    choose("uiConfirmButton");
    EXPECT_TRUE(shows("Not enough diamonds"));
    EXPECT_EQ(server.count<protocol::BuyEnergy>(), 1);
    choose("uiCancelButton");

    // Uses up the day's purchases for this VIP level, so the send ends in a message instead of
    // another offer.
    DailyStates::get().addPointCount(VipManager::getVipPoint());
    send();
    EXPECT_TRUE(says("uc319"));
}

TEST_F(ArmyDispatch, OnlyAtAResourcePointMayTheSquadStay) {
    show(routes::ArmyForMarch{{5, 6}});
    EXPECT_FALSE(returnsAfterFight());
    tap("uiPlayerOrNpc");
    EXPECT_TRUE(returnsAfterFight());
    EXPECT_TRUE(says("uc669"));

    // The same point with an owner: the tap that switched the choice above must now leave the
    // squad returning.
    show(routes::ArmyForMarch{{5, 6, PlayerId{77}}});
    tap("uiPlayerOrNpc");
    EXPECT_TRUE(returnsAfterFight());

    // With this state closed, even the ownerless point starts out with the squad returning.
    SetStates::get().setCommonState.setClosedValue(true, SetCommonState::CLOSE_ATTACK_MINE);
    show(routes::ArmyForMarch{{5, 6}});
    EXPECT_TRUE(returnsAfterFight());
}

TEST_F(ArmyDispatch, AnOccupiedPointIsRefusedAndTheOwnShieldIsAskedAbout) {
    // A march of the player's own already stands at (5,6), and the shield has an hour left. The
    // first send must fail on the point; the second goes to (5,7), so it gets as far as the shield
    // question, and nothing is sent until that is answered.
    ArmyTaskQueueManager::get().addItem({.id = 1, .status = MarchStatus::Stationed, .posX = 5, .posY = 6});
    BuffQueueInfoMgr::get().addItem({buffSid::kShield, clock.now() / 1000 + 3600});
    show(routes::ArmyForMarch{{5, 6}});
    send();
    EXPECT_TRUE(says("uc450"));
    choose("uiConfirmButton");

    show(routes::ArmyForMarch{{5, 7, PlayerId{77}}});
    send();
    EXPECT_TRUE(says("uc214"));
    EXPECT_EQ(server.count<SendArmy>(), 0);
    server.next<SendArmy>({.refusal = ReturnCode{2}});
    choose("uiConfirmButton");
    EXPECT_EQ(feedback.alerts.at(0).text, Language::get("er2"));
    EXPECT_EQ(topWindow(), "ArmyWindow");
}

TEST_F(ArmyDispatch, ALateSuccessClosesItsOwnWindowAndNotTheOneOnTop) {
    show(routes::ArmyForMarch{pointOfLevel(1)});
    // The reply is due at 20 seconds. The picker opens over the army window after 16, and by 21
    // the success is in. It must close the army window underneath and leave the picker, so one
    // window remains.
    server.next<SendArmy>({.delaySeconds = 20});
    send();
    runFor(16);
    tap("formLoc6");
    runFor(5);
    EXPECT_TRUE(ArmyTaskQueueManager::get().judgeIsTask());
    EXPECT_EQ(WindowManager::getLength(), 1);
    EXPECT_EQ(topWindow(), "AircraftSelectWindow");
    choose("OK");
    EXPECT_EQ(WindowManager::getLength(), 0);
}

/// Notes what the army window reports.
class ListeningStep : public AbstractGuideStep {
public:
    explicit ListeningStep(Names& heard) : heard_{heard} {}

    void start() override {
        note(guide::EVT_ENTER_ARMY_TEAM_SET_VIEW, "squad");
        note(guide::EVT_ATTACK_GUIDE_WORLD_MAP_RES_LOC, "attack");
        note(guide::EVT_OPEN_ARMY_TASK_WINDOW, "marches");
        note(guide::EVT_CONFIRM_ARMY_TASK_BACK_CONFIRM_TIP, "recall");
    }

private:
    // The event's arguments are dropped, so milestones with different signatures can share this
    // one handler. The name is kept as a bare pointer, which suits the string literals passed in
    // start().
    template <class... Args>
    void note(guide::Milestone<Args...> event, const char* name) {
        on(event, [this, name](Args...) { heard_.emplace_back(name); });
    }

    Names& heard_;
};

TEST_F(ArmyDispatch, TheGuidesMarchAndItsRecallNeverReachTheServer) {
    Names heard;
    guideMgr.emplace(std::vector<BGMgr::Step>{{[&] { return std::make_shared<ListeningStep>(heard); }}});
    guideMgr->init(1);
    guideMgr->start();

    show(routes::ArmyForMarch{{5, 6}});
    choose(guideMgr->getRegedObj(guide::TGR_ARMY_SET_FIGHT_BUTTON));
    EXPECT_TRUE(shows("on its way to (5,6)"));
    EXPECT_EQ(WindowManager::getLength(), 0);

    // Since no march reached the server, the one to recall is put in the queue by hand, under the
    // id that WorldMapMgr sets aside for it.
    ArmyTaskQueueManager::get().addItem({.id = WorldMapMgr::ARMY_QUEUE_ITEM_ID, .status = MarchStatus::Stationed});
    show(routes::Army{routes::Army::kMarchesTab});
    choose(guideMgr->getRegedObj(guide::TGR_ARMY_TASK_ITEM_1_BACK_BUTTON));
    EXPECT_EQ(heard, (Names{"squad", "attack", "marches", "recall"}));
    EXPECT_EQ(server.count<SendArmy>() + server.count<protocol::Withdraw>(), 0);
}

}  // namespace
}  // namespace morvask::test
