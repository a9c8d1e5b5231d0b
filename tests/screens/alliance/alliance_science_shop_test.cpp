/*
 * Tests the science window with its donations and the alliance shop, following each action from
 * the tap to the client's totals and often to the server's records. The player's level, VIP level
 * and resources are set before ally, then a window is opened and a row expanded or tapped.
 * Refusals come in two kinds: those the client gives itself, where the request count must not
 * rise, and those the server sends, where no total may change. What the client calls gold is the
 * money in the server's resources.
 */
#include "alliance_screen_test.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "protocol/alliance/alliance_messages.h"
#include "rules/props/prop_table.h"
#include "screens/alliance/science/alliance_science_window.h"
#include "screens/alliance/shop/alliance_shop_window.h"
#include "screens/common/popups/vip_tips_info.h"
#include "ui/text/xml_label.h"

namespace morvask::test {
namespace {

using enum AlliancePost;
using enum ReturnCode;
namespace keys = texts::alliance;

// Long enough for the science rows, which are added one after another, to be complete before one
// is looked up by name.
constexpr double kAllRows = 1.5;

class AllianceScienceShopTest : public AllianceScreenTest {
protected:
    // Makes the player a leader who can donate. Level 12 is the lowest level allowed to, so
    // passing 11 gives the nearest refused case, and the money covers many first steps of 50,000.
    void becomeDonor(int level = 12) {
        change([level](devserver::Player& player) {
            player.profile().level = level;
            player.resources().money = 1'000'000;
        });
        ally(LEADER, MEMBER);
    }
    // Returns an empty handle if the window did not open, so a caller that needs it has to test
    // it. The tests here call it for its effect and look the rows up by name.
    Handle<AllianceScienceWindow> openScience() {
        openMemberWindow();
        tap("allianceScienceButton");
        sync();
        runFor(kAllRows);
        const auto windows = all<AllianceScienceWindow>();
        return windows.empty() ? Handle<AllianceScienceWindow>{} : windows.back();
    }
    // The toggle works both ways: called again for an open row, it closes the row.
    void expand(int sid) {
        tap(find("science" + std::to_string(sid))->child("scienceToggle"));
        runFor(0.6);
    }
    // Taps the first resource of the expanded science, which is gold. This opens the donation
    // popup or shows the reason for a refusal; nothing is paid until a key in the popup is tapped.
    void donateGold() {
        tap(find("need1")->child("needDonate"));
        rest();
    }
};

TEST_F(AllianceScienceShopTest, TheRowsComeInTableOrderAndALowAllianceLocksTheLaterSciences) {
    becomeDonor();
    openMemberWindow();
    tap("allianceScienceButton");
    sync();
    // Stops while rows are still being added, so the count must fall short of the table. The
    // longer run after it has to bring the rest.
    runFor(0.25);
    EXPECT_LT(all<AllianceScienceItem>().size(), AllianceScience_temp.size()) << "one row at a time";
    runFor(kAllRows);
    ASSERT_EQ(all<AllianceScienceItem>().size(), AllianceScience_temp.size());
    screenshot("alliance/science");
    expectReadsWell("the sciences");
    EXPECT_EQ(textOf(find("science1")->child("scienceProgress")), "0/80");
    EXPECT_TRUE(find("editDonationCall")) << "the leader edits the call";
    // The third row, index 2, is science 3, which opens at alliance level 2. The row before it
    // must be open, so the lock begins exactly here.
    const auto locked = all<AllianceScienceItem>()[2];
    EXPECT_TRUE(locked->isLocked());
    EXPECT_EQ(textOf(locked->child("lockCover")), Language::get(keys::kOpensAtLevel, 2));
    // The lock's badge takes the progress bar's place and leaves the dimmed name readable.
    EXPECT_LE(locked->child("lockCover")->child("lockText")->getWorldBox().top(),
              locked->child("scienceTitle")->getWorldBox().y + 2);
    EXPECT_FALSE(all<AllianceScienceItem>()[1]->isLocked());
}

TEST_F(AllianceScienceShopTest, BelowLevelTwelveEveryDonationIsRefusedBeforeAnythingIsSent) {
    becomeDonor(11);
    openScience();
    expand(2);
    ASSERT_EQ(all<NeedItem>().size(), 5u);
    screenshot("alliance/science_open");
    EXPECT_TRUE(find("need1")->child("needDonate")->getIsGray());
    // The key is grey but still answers a tap, and explains itself. Neither the popup nor a
    // request may follow.
    donateGold();
    EXPECT_TRUE(shows(text(keys::kDonationLevel)));
    EXPECT_TRUE(all<DonateCvs>().empty());
    EXPECT_EQ(server.count<protocol::ScienceDonate>(), 0);
}

TEST_F(AllianceScienceShopTest, AGoldDonationPaysTheFirstStepAndThenTheDaysDonationsAreUsed) {
    becomeDonor();
    openScience();
    expand(2);
    donateGold();
    ASSERT_EQ(all<DonateCvs>().size(), 1u);
    screenshot("alliance/donate");
    expectReadsWell("the donation");
    EXPECT_TRUE(shows(Language::get(keys::kSciencePoints, 3))) << "diamonds give three times the points";
    // Both values are read before paying, so the checks compare the change and do not depend on
    // what the player began with.
    const double gold = PlayerInstance::get().getGold();
    const int today = mine().todayContributionPoint;
    tap("donateResource");
    sync();
    runFor(0.5);
    EXPECT_NEAR(PlayerInstance::get().getGold(), gold - 50'000, 1);
    EXPECT_EQ(mine().donateCountOf(ResourceId::Money), 1);
    EXPECT_EQ(mine().todayContributionPoint, today + 1);
    EXPECT_EQ(textOf("contributedToday"), Language::get(keys::kContributedToday, today + 1));
    EXPECT_TRUE(find<Button>("donateResource")->getIsGray()) << "VIP 0 donates once a day";

    // VIP 0 has used the day's one donation, so even the diamond key leads to the VIP hint. The
    // request count stays at the one already sent.
    tap("donateDiamonds");
    rest();
    EXPECT_EQ(all<VipTipsInfo>().size(), 1u);
    EXPECT_EQ(server.count<protocol::ScienceDonate>(), 1);
}

TEST_F(AllianceScienceShopTest, ARowRefusesAResourceDoneForTheDayAndAScienceAtItsTopBeforeSending) {
    change([](devserver::Player& player) {
        player.profile().level = 12;
        // VIP 7 allows more than the single daily donation of VIP 0, so the refusals below come
        // from the day's limit and from the science's top level.
        player.profile().vipLevel = 7;
        player.resources().money = 1'000'000;
    });
    ally(LEADER, MEMBER);
    onServer([](devserver::Context player) {
        // The counts start at 0 while the rows start at 1: gold is slot 0 and need1, steel slot 1
        // and need2, oil slot 2 and need3.
        devserver::AllianceCareer::of(player).today.donations.donateCounts.at(1) = GameCfg::ALLIANCE_DONATE_LIMIT;
        devserver::Alliance::of(player).state().sciences[2] = {.id = 2, .level = 60};
    });
    openScience();
    expand(2);
    const std::string steel = Language::get(Resource_temp.at(ResourceId::Steel).name);
    // The day's six of a resource come before the science's top.
    for (const auto& [row, refusal] : {std::pair{"need2", Language::get(keys::kResourceDonationsUsed, steel)},
                                       std::pair{"need1", Language::get(keys::kMaxLevel)}}) {
        SCOPED_TRACE(refusal);
        EXPECT_TRUE(find(row)->child("needDonate")->getIsGray());
        tap(find(row)->child("needDonate"));
        rest();
        EXPECT_TRUE(shows(XMLLabel::fitted(refusal)->shownText()));
        EXPECT_TRUE(all<DonateCvs>().empty());
        closePopups();
    }
    // Closes science 2 before opening science 1, so need1 can mean only the row of the science
    // just opened.
    expand(2);
    expand(1);
    donateGold();
    EXPECT_EQ(all<DonateCvs>().size(), 1u) << "another science takes the gold";
    EXPECT_EQ(server.count<protocol::ScienceDonate>(), 0);
}

TEST_F(AllianceScienceShopTest, AFailedDonationChangesNothing) {
    becomeDonor();
    openScience();
    expand(2);
    donateGold();
    const double gold = PlayerInstance::get().getGold();
    server.next<protocol::ScienceDonate>({.refusal = OTHER});
    tap("donateResource");
    rest();
    EXPECT_TRUE(shows(ErrorCode::getErrInfo(OTHER)));
    EXPECT_EQ(all<DonateCvs>().size(), 1u);
    EXPECT_NEAR(PlayerInstance::get().getGold(), gold, 1);
    EXPECT_EQ(mine().donateCountOf(ResourceId::Money), 0);

    // The gold went elsewhere behind the client's back: the server's own refusal, which counts nothing either.
    change([](devserver::Player& player) { player.resources().money = 10'000; });
    runFor(1.5);
    tap("donateResource");
    rest();
    EXPECT_TRUE(shows(ErrorCode::getErrInfo(LACK_OF_RESOURCES)));
    EXPECT_EQ(all<DonateCvs>().size(), 1u);
    EXPECT_EQ(mine().donateCountOf(ResourceId::Money), 0);
    onServer([](devserver::Context player) {
        EXPECT_EQ(devserver::AllianceCareer::of(player).today.donations.donateCounts.at(0), 0);
    });
}

TEST_F(AllianceScienceShopTest, ADiamondDonationAsTheThirdOilOfTheDayCostsThirtyDiamondsAndNoOil) {
    change([](devserver::Player& player) {
        player.profile().level = 12;
        player.profile().vipLevel = 7;
        player.profile().gems = 100;
        player.resources().oil = 10'000'000;
    });
    ally(LEADER, MEMBER);
    // Two oil donations made earlier today.
    onServer([](devserver::Context player) {
        // With two oil donations on record, the next one is priced as the third: 30 diamonds for 9
        // points, after which the popup must offer the fourth step at 40. The player starts with
        // 100 diamonds, so 70 remain.
        devserver::AllianceCareer::of(player).today.donations.donateCounts.at(2) = 2;
    });
    openScience();
    expand(2);
    tap(find("need3")->child("needDonate"));
    rest();
    ASSERT_EQ(all<DonateCvs>().size(), 1u);
    for (const std::string& line : {Language::get(keys::kDiamondCost, "30"), Language::get(keys::kSciencePoints, 9),
                                    Language::get(keys::kContribution, 9), Language::get(keys::kPrestige, 15),
                                    Language::get(keys::kSkillChips, 2)})
        EXPECT_TRUE(shows(line)) << line;
    const double oil = PlayerInstance::get().getOil();
    const int chips = PropsInfoMgr::get().getPlayerPropByID(propSid::kSkillChip);
    const int today = mine().todayContributionPoint;

    tap("donateDiamonds");
    sync();
    runFor(0.5);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 70);
    EXPECT_NEAR(PlayerInstance::get().getOil(), oil, 1) << "a diamond donation takes no oil";
    EXPECT_EQ(mine().donateCountOf(ResourceId::Oil), 3);
    EXPECT_EQ(mine().todayContributionPoint, today + 9);
    // A missing point value becomes -1, so it fails the comparison instead of passing for some
    // real total.
    EXPECT_EQ(mine().scienceList.at(2).sciencePoint.value_or(-1), 9);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kSkillChip), chips + 2);
    EXPECT_TRUE(shows(Language::get(keys::kDiamondCost, "40"))) << "the next step";
    // Reads the server's record as well, to show that the diamonds were taken there and the oil
    // left whole, not merely displayed so.
    change([](devserver::Player& player) {
        EXPECT_EQ(player.profile().gems, 70);
        EXPECT_EQ(player.resources().oil, 10'000'000);
    });
}

TEST_F(AllianceScienceShopTest, TheLeaderEditsTheDonationCallAndAMemberSeesItAsTyped) {
    becomeDonor();
    openScience();
    tap("editDonationCall");
    rest();
    ASSERT_EQ(all<DonateNotiSetCvs>().size(), 1u);
    screenshot("alliance/donation_call");
    // Contains tags, a percent sign and a bar, so any step that treated the call as markup or as a
    // format would alter it on the way to the model or the screen.
    const std::string call = "<b>Give</b> 100% today | thanks";
    tap("donationCallArea");
    type(call);
    pressKey(EditKey::Return);
    tap("donationCallSave");
    rest();
    EXPECT_EQ(mine().donateNotice, call);
    EXPECT_TRUE(all<DonateNotiSetCvs>().empty());
    runFor(0.5);
    EXPECT_EQ(textOf("donationCall"), call);
}

TEST_F(AllianceScienceShopTest, AnExchangeNeedsThePointsAndLowersThemInTheHead) {
    becomeDonor();
    openMemberWindow();
    tap("allianceShopButton");
    sync();
    runFor(3);
    const auto rows = all<AllianceGoodsItem>();
    ASSERT_FALSE(rows.empty());
    screenshot("alliance/shop");
    expectReadsWell("the shop");
    const auto first = rows[0];
    // The player has no points yet, so the shop explains the shortage itself and sends nothing.
    tap(first->child("goodsExchange"));
    rest();
    EXPECT_TRUE(shows(text(keys::kPointsShort)));
    EXPECT_EQ(server.count<protocol::ExchangeAllianceGoods>(), 0);

    // The points are set on the server and then pushed to the client. The push alone would light
    // the key, but the exchange is settled by the server, which needs the same 50 points on
    // record.
    onServer([](devserver::Context player) { devserver::AllianceCareer::of(player).contribution = 50; });
    server.push(playerId(), protocol::ContributionPush{{50}});
    sync();
    EXPECT_EQ(textOf("shopPoints"), Language::get(keys::kPointsToSpend, 50));
    EXPECT_FALSE(first->child("goodsExchange")->getIsGray());
    tap(first->child("goodsExchange"));
    sync();
    runFor(0.5);
    EXPECT_EQ(server.count<protocol::ExchangeAllianceGoods>(), 1);
    // The expected rest is worked out from the row's own price: at a price of 20, the head would
    // have to show 30.
    EXPECT_EQ(textOf("shopPoints"), Language::get(keys::kPointsToSpend, 50 - first->getData().needContributionPoint));
    EXPECT_EQ(first->getData().todayBuiedCount, 1);
}

}  // namespace
}  // namespace morvask::test
