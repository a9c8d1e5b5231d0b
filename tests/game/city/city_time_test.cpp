#include <cstdlib>
#include <random>

#include "game/accessory/accessory_requests.h"
#include "game/aircraft/aircraft_requests.h"
#include "game/buildings/building_requests.h"
#include "game/city/resource_manager.h"
#include "game/honour/honor_manager.h"
#include "game/honour/honour_requests.h"
#include "game/player/profile_requests.h"
#include "game/player/user_info_mgr.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/production/production_requests.h"
#include "game/props/prop_requests.h"
#include "game/research/research_requests.h"
#include "game/states/settings_requests.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "protocol/login/login.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using CityTimeTest = CityTest;

TEST_F(CityTimeTest, ABacklogOfGrowthIsCaughtUpAtAMinuteASecond) {
    given([](devserver::Player& p) { p.resources().money = 4'960; });
    hear(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, "grown");
    skip(600);
    EXPECT_EQ(player().getTati(), 705);
    runFor(15);
    EXPECT_EQ(heard.size(), 10U);
    EXPECT_EQ(player().getTati(), 750);
    EXPECT_EQ(player().getGold(), 5'000);
    EXPECT_EQ(player().getSteel(), 20'000);
    expectMirrorMatchesLogin(*this);
}

/// Work that ends in the same leap of the clock as a growth step: whichever of their timers looks first, the step
/// counts the city as it stood at the step's time, as the server does. The gold lies at the command centre's storage of
/// level 1, below that of level 2; titanium grows by half as much again while boosted.
TEST_F(CityTimeTest, AGrowthStepCountsTheCityAsItStoodAtItsTime) {
    constexpr Seconds kWorkEndsIn = 15;
    constexpr int kTitanium = static_cast<int>(ResourceId::Titanium);
    struct Case {
        const char* what;
        bool isBoost;    ///< A titanium boost ends, or else the command centre's upgrade to level 2.
        bool isOrdered;  ///< The upgrade is ordered after the login, so its timer looks at another moment.
        Seconds stepIn;  ///< From now to the next growth step.
        double gold;
        double titanium;
    };
    for (const Case& each : {
             Case{"an upgrade from the login ends before the step", false, false, 20, 5'010, 710},
             Case{"an upgrade from the login ends after the step", false, false, 10, 5'000, 705},
             Case{"an upgrade ordered later ends before the step", false, true, 20, 5'010, 710},
             Case{"an upgrade ordered later ends after the step", false, true, 10, 5'000, 705},
             Case{"a boost ends before the step", true, false, 20, 5'000, 705},
             Case{"a boost ends after the step", true, false, 10, 5'000, 707.5},
         }) {
        SCOPED_TRACE(each.what);
        const Seconds now = clock.now() / 1000;
        given([&](devserver::Player& p) {
            build(p, fixedBldLocation::center, BuildingKind::CommandCentre, 1);
            p.resources().money = 5'000;
            p.resources().titanium = 700;
            p.city().resources.resourceTime = now + each.stepIn - kGrowthStep;
            p.city().buffQueue.list.clear();
            p.city().buildingsInfo.buildQueue.clear();
            if (each.isBoost) p.city().buffQueue.list[kTitanium] = {kTitanium, now + kWorkEndsIn};
            if (!each.isBoost && !each.isOrdered) {
                p.city().buildingsInfo.buildQueue[BuildingId{1}] = {p.nextQueueId(), now + kWorkEndsIn, BuildingId{1}};
            }
        });
        if (each.isOrdered) {
            runFor(0.5);
            const BuildingInfo centre = BuildingsInfoMgr::get().getBuildingInfos().at(fixedBldLocation::center);
            ASSERT_EQ(run(UpgradeCommand{centre, false}).state, ReturnCode::SUCCESS);
        }
        skip(30);
        runFor(2);
        EXPECT_EQ(player().getGold(), each.gold);
        EXPECT_EQ(player().getTati(), each.titanium);
        expectMirrorMatchesLogin(*this);
    }
}

/// The server counts the growth that is due before it handles a request, while the client's timer may not have come to
/// it yet when the answer changes the city. The gold's storage is 5,000 at the command centre's level 1 and more at
/// level 2; titanium grows by half as much again while boosted; an award may lift the gold above its storage, where it
/// grows no more.
TEST_F(CityTimeTest, AnAnswerThatChangesTheCityComesAfterTheGrowthThatWasDue) {
    constexpr PropSid kTitaniumBoost{104};
    constexpr int kFreeAccessory = 101;
    enum class Answer { FinishedAtOnce, Boost, Award };
    struct Case {
        const char* what;
        Answer answer;
        double gold;
        double grownGold;
    };
    for (const Case& each : {
             Case{"an upgrade finished at once by its reply", Answer::FinishedAtOnce, 5'000, 5'000},
             Case{"a boost by push", Answer::Boost, 5'000, 5'000},
             Case{"an award by its reply, just below the storage", Answer::Award, 4'995, 5'000},
         }) {
        SCOPED_TRACE(each.what);
        const Seconds now = clock.now() / 1000;
        given([&](devserver::Player& p) {
            build(p, fixedBldLocation::center, BuildingKind::CommandCentre, 1);
            p.profile().gems = 1'000;
            p.resources().money = each.gold;
            p.resources().titanium = 700;
            p.city().resources.resourceTime = now + 5 - kGrowthStep;
            p.city().buffQueue.list.clear();
            p.city().buildingsInfo.buildQueue.clear();
            p.city().accessories.accessories = {{1, kFreeAccessory, 3}};
        });
        // Without its timer the client leaves the step that comes due uncredited.
        UserInfoMgr::get().stopUpdateCheck();
        runFor(6);
        const BuildingInfo centre = BuildingsInfoMgr::get().getBuildingInfos().at(fixedBldLocation::center);
        double awarded = 0;
        ReturnCode state = ReturnCode::SUCCESS;
        switch (each.answer) {
            case Answer::FinishedAtOnce: state = run(UpgradeImmediatelyCommand{centre}).state; break;
            case Answer::Boost: state = run(UseAndBuyPropCommand{kTitaniumBoost}).state; break;
            case Answer::Award: {
                const auto decomposed = run(DecomposeAccessoryCommand{{kFreeAccessory}});
                state = decomposed.state;
                awarded = static_cast<double>(decomposed.reply.money);
                ASSERT_GT(awarded, 0);
            }
        }
        ASSERT_EQ(state, ReturnCode::SUCCESS);
        UserInfoMgr::get().startUpdateCheck();
        runFor(2);
        EXPECT_EQ(player().getGold(), each.grownGold + awarded);
        EXPECT_EQ(player().getTati(), 705);
        expectMirrorMatchesLogin(*this);
    }
}

/// A reply states what the city held when the server handled the request, by the server's clock. The client's clock
/// is behind the server's by as long as its login's reply was on its way, and a reply held up on its way comes after
/// the client has grown past the moment it tells of; either way a growth step falls between the two. Each side still
/// counts each step once: the gold that a repair's reply sets whole, and the titanium whose storage an upgrade
/// finished at once raises from below what the city holds.
TEST_F(CityTimeTest, AReplyThatFallsBetweenTheTwoClocksCountsEachGrowthStepOnce) {
    enum class Answer { Repair, FinishedAtOnce };
    struct Case {
        const char* what;
        Answer answer;
        double loginLate;
        double replyLate;
    };
    for (const Case& each : {
             Case{"a repair while the client's clock is behind", Answer::Repair, 10, 0},
             Case{"a repair whose reply is held up past a step", Answer::Repair, 0, 10},
             Case{"an upgrade while the client's clock is behind", Answer::FinishedAtOnce, 10, 0},
             Case{"an upgrade whose reply is held up past a step", Answer::FinishedAtOnce, 0, 10},
         }) {
        SCOPED_TRACE(each.what);
        const Seconds now = clock.now() / 1000;
        change([&](devserver::Player& p) {
            build(p, fixedBldLocation::center, BuildingKind::CommandCentre, 1);
            p.profile().gems = 1'000;
            p.resources().money = 1'000;
            p.resources().titanium = 5'000;
            p.city().aircraftBox.repair.numBySid = {{1, 3}};
            p.city().resources.resourceTime = now + 5 - kGrowthStep;
            p.city().buffQueue.list.clear();
            p.city().buildingsInfo.buildQueue.clear();
        });
        server.next<protocol::LoginWithTourist>({.delaySeconds = each.loginLate});
        login();
        if (each.answer == Answer::Repair) {
            server.next<protocol::RepairSingleArmy>({.delaySeconds = each.replyLate});
            ASSERT_EQ(run(RepairSingleArmyCommand{{1, false}}).state, ReturnCode::SUCCESS);
        } else {
            server.next<protocol::UpgradeImmediately>({.delaySeconds = each.replyLate});
            const BuildingInfo centre = BuildingsInfoMgr::get().getBuildingInfos().at(fixedBldLocation::center);
            ASSERT_EQ(run(UpgradeImmediatelyCommand{centre}).state, ReturnCode::SUCCESS);
        }
        runFor(12);
        expectMirrorMatchesLogin(*this);
    }
}

TEST_F(CityTimeTest, WhileThePlayerIsAwayEachChangeCountsFromItsOwnTime) {
    const Seconds start = clock.now() / 1000;
    given([&](devserver::Player& p) {
        p.city().resources.resourceTime = start;
        p.city().buildingsInfo.buildQueue[BuildingId{1}] = {p.nextQueueId(), start + 630, BuildingId{1}};
        p.extendBuff(static_cast<int>(ResourceId::Titanium), 1'230);
    });
    restart();
    server.stop();
    clock.advance(1'830);
    server.start();
    login();
    EXPECT_EQ(player().getCenterBuildingLvl(), 2);
    EXPECT_EQ(player().getTati(), 700 + 10 * 7.5 + 10 * 15 + 10 * 10);
}

/// A player in another time zone than the server's, who does whatever comes to mind.
class RandomPlayTest : public CityTest {
protected:
    RandomPlayTest() {
        if (const char* zone = std::getenv("TZ")) ownZone_ = zone;
        setenv("TZ", "EAST-8", 1);
        tzset();
    }

    ~RandomPlayTest() override {
        ownZone_ ? setenv("TZ", ownZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    int pick(int low, int high) { return low + static_cast<int>(random_() % static_cast<unsigned>(high - low + 1)); }

    template <class Map>
    auto anyOf(const Map& map) {
        return std::next(map.begin(), pick(0, static_cast<int>(map.size()) - 1))->second;
    }

    template <class SpeedUp, class Cancel, class Order>
    void end(const Order& order) {
        pick(0, 1) ? void(run(SpeedUp{order})) : void(run(Cancel{order}));
    }

    void act() {
        const auto& buildings = BuildingsInfoMgr::get();
        const auto& research = TechnologiesInfoMgr::get().getQueue();
        const auto& production = AircraftProduceQueueMgr::get().getQueueItems();
        switch (pick(0, 9)) {
            case 0: run(ConstructCommand{static_cast<BuildingKind>(pick(7, 9)), pick(101, 108), true}); break;
            case 1: run(UpgradeCommand{anyOf(buildings.getBuildingInfos()), true}); break;
            case 2: run(UpgradeImmediatelyCommand{anyOf(buildings.getBuildingInfos())}); break;
            case 3: run(LevelUpTechnologyCommand{pick(0, 1) ? pick(1, 9) : pick(101, 108), true}); break;
            case 4: run(RecruitCommand{pick(1, 3), BuildingId{2}, pick(1, 10)}); break;
            case 5: run(UseAndBuyPropCommand{pick(0, 1) ? pick(1, 5) : pick(100, 117)}); break;
            case 6: run(SkillLevelUpCommand{pick(1, 12), true}); break;
            case 7:
                if (!buildings.getBuildQueue().empty())
                    end<SpeedUpgradeCommand, CancleUpgradeCommand>(anyOf(buildings.getBuildQueue()));
                break;
            case 8:
                if (!research.empty()) end<ClearTechnologyTimeCammand, CancelLevelUpTechnologyCommand>(anyOf(research));
                break;
            default:
                if (!production.empty()) end<SpeedRecruitCommand, CancleRecruitCommand>(anyOf(production).id);
        }
    }

    /// The commander, the items, the honour shop and the switches, with now and then a long absence.
    void actOnProfile() {
        switch (pick(0, 13)) {
            case 0: run(DominanceLevelUpCommand{}); break;
            case 1: run(SkillLevelUpCommand{pick(1, 12), pick(0, 1) == 1}); break;
            case 2: run(SkillResetCommand{}); break;
            case 3: run(BuyEnergyCommand{}); break;
            case 4: pick(0, 1) ? void(run(ReputationAddCommand{})) : void(run(BuyReputationCommand{})); break;
            case 5: run(ChangeCityShowTypeCommand{pick(0, 1) ? kStandardCityLook : pick(101, 104)}); break;
            case 6: run(UsePropCommand{pick(0, 1) ? pick(114, 117) : pick(100, 111)}); break;
            case 7: run(BuyPropCommand{pick(0, 1) ? pick(1, 7) : pick(200, 209)}); break;
            case 8: run(honour::UpgradeSeniorDLevelCommand{}); break;
            case 9: {
                std::vector<protocol::HonorGoods> goods = run(honour::GetGoodsInfoCommand{}).reply.goods;
                std::erase_if(
                    goods, [](const auto& entry) { return entry.limitLevel > HonorManager::get().getSeniorDLevel(); });
                if (!goods.empty()) run(honour::ExchangeGoodsCommand{goods.at(pick(0, std::ssize(goods) - 1))});
                break;
            }
            case 10:
                pick(0, 1) ? void(run(honour::ChecklGetMedalCommand{})) : void(run(honour::GetMedalCommand{}));
                break;
            case 11: run(BuyBuildingQueueCommand{}); break;
            case 12:
                SetStates::get().setPayState.setClosedValue(pick(0, 1) == 1, 1U << pick(0, 10));
                run(SetPayTipCommand{});
                break;
            default: passTime(pick(0, 1) ? pick(60, 3'600) : pick(3'600, 30'000));
        }
    }

private:
    std::optional<std::string> ownZone_;
    std::mt19937 random_{7};
};

TEST_F(RandomPlayTest, TheMirrorStaysRight) {
    given([](devserver::Player& p) {
        p.profile().gems = 100'000;
        p.profile().level = 5;
        p.profile().reputationLevel = 10;
        p.profile().vipLevel = 5;
        build(p, 1, BuildingKind::CommandCentre, 8);
        build(p, 2, BuildingKind::Hangar, 7);
        build(p, 4, BuildingKind::ResearchCentre, 8);
    });
    ASSERT_EQ(GameUtils::modifyTimeZone(0), -8 * 3'600);
    for (int round = 0; round < 10; ++round) {
        for (int turn = 0; turn < 30; ++turn) {
            act();
            runFor(pick(0, 12));
            waitForQuiet(*this);
        }
        expectMirrorMatchesLogin(*this);
    }
    EXPECT_GT(std::ssize(BuildingsInfoMgr::get().getBuildingInfos()), 3);
}

TEST_F(RandomPlayTest, TheMirrorStaysRightForTheCommanderAndHisItems) {
    given([](devserver::Player& p) {
        enrich(p);
        p.profile().level = 20;
        p.profile().reputationLevel = 10;
        p.profile().vipLevel = 3;
        p.city().revenge = 200;
        p.city().militaryRank = 4;
        for (const PropSid sid : {propSid::kCommandBook, propSid::kSkillChip, propSid::kMedal}) p.addProps(sid, 300);
        for (PropSid sid = 100; sid <= 117; ++sid) p.addProps(sid, 2);
        build(p, 1, BuildingKind::CommandCentre, 10);
        build(p, 2, BuildingKind::Hangar, 5);
        build(p, 4, BuildingKind::ResearchCentre, 6);
    });
    for (int round = 0; round < 8; ++round) {
        for (int turn = 0; turn < 25; ++turn) {
            pick(0, 3) ? actOnProfile() : act();
            runFor(pick(0, 5));
            waitForQuiet(*this);
        }
        expectMirrorMatchesLogin(*this);
    }
    EXPECT_GT(player().getDominanceLevel(), 0);
}

}  // namespace
}  // namespace morvask::test
