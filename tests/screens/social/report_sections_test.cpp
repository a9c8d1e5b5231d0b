/*
 * Builds the sections of a fight report one by one and measures where their nodes land and what
 * their texts say. Content from battle() is wrapped by mailed() into a report source, a make
 * function of the report namespace turns it into a section, and show() puts that on the scene,
 * where boxes and texts can be read. Positions are taken relative to the section's own box. World
 * y grows upwards: a box's y is its bottom edge, and whatever lies further down has the smaller y.
 */
#include "rules/world/resource_points.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

using protocol::FightMailInfo;
using protocol::MailFightReportContent;
namespace txt = texts::social;

// Three entries against one, so that the two columns differ in length and the longer one has to
// set the height. The second attacker entry has a count of 0 to show how a loss of nothing is
// written.
MailFightReportContent battle() {
    return {.attackerName = "Raider",
            .defenderName = "Keeper",
            .battleField = "Home",
            .battleFieldX = 10,
            .battleFieldY = 20,
            .attackerLose = {{1, 7}, {2, 0}, {3, 4}},
            .defenderLose = {{3, 1}}};
}

// Wraps the content as a mail to the player would carry it. The result is a set of flags, so an
// outcome may be joined with kResourcePoint. The title names the other side, or is the key of a
// resource point such as "oil_mine.17".
FightReportSource mailed(int result, const MailFightReportContent& report, std::string title = "Keeper") {
    return {.header =
                FightMailInfo{
                    {.type = protocol::MailType::Player, .id = 5, .time = 1'700'000'000}, result, std::move(title)},
            .time = 1'700'000'000,
            .content = report};
}

class ReportSections : public ScreenTest {
protected:
    /// A section on the scene, so that it can be read.
    Handle<Node> show(const NodePtr& section) {
        scene().addChild(section);
        // A short run lets the section be laid out before a test measures it.
        runFor(0.1);
        return Handle<Node>{section.get()};
    }

    /// From the section's top down to the node's top edge.
    static double fromTop(const Handle<Node>& section, const Handle<Node>& node) {
        return section->getWorldBox().top() - node->getWorldBox().top();
    }
};

TEST_F(ReportSections, TheLossesRunDownUnderTheHeadsAboveTheFooter) {
    const auto section = show(report::makeFightLossInfo(mailed(FightMailInfo::kAttackWon, battle())));
    // The first entry fits into the base of 240 and each further one of the longer side adds 30,
    // so three entries give 300.
    EXPECT_EQ(section->getHeight(), 240 + 30 * 2) << "three entries against one";
    const auto head = section->child<Node>("attackerHead");
    const auto plate = section->child<Node>("attackerPlate");
    const auto first = section->child<Node>("attackerLoss0");
    const auto second = section->child<Node>("attackerLoss1");
    EXPECT_NEAR(head->getWorldBox().top(), plate->getWorldBox().top(), 0.5);
    // Five below the plate's bottom edge.
    EXPECT_NEAR(first->getWorldBox().top(), plate->getWorldBox().y - 5, 0.5) << "under the name";
    EXPECT_NEAR(first->getWorldBox().y - second->getWorldBox().y, 30, 0.5);
    EXPECT_NEAR(first->getWorldBox().x, head->getWorldBox().x - 50, 0.5);
    // A loss above 0 is written with a minus, as in "-7". The space before the digit shows that
    // none stands here.
    EXPECT_EQ(textOf(second).substr(textOf(second).size() - 2), " 0") << "a count of 0 has no minus";
    const auto footer = section->child<Node>("lossFooter");
    EXPECT_EQ(textOf(footer), Language::get(txt::kBothSidesLosses));
    EXPECT_NEAR(footer->getWorldBox().y, section->getWorldBox().y, 0.5) << "at the bottom";
    // The last entry of the longer column must not run into the footer.
    EXPECT_GE(section->child<Node>("attackerLoss2")->getWorldBox().y, footer->getWorldBox().top());
    const Rect arrow = section->child<Node>("lossArrow")->getWorldBox();
    EXPECT_NEAR(section->getWorldBox().top() - arrow.centre().y, 130, 0.5);
    EXPECT_NEAR(arrow.centre().x, section->getWorldBox().centre().x, 0.5);
    EXPECT_EQ(fromTop(section, section->child<Node>("attackerPlate")), 90);
    screenshot("social/report_losses");
}

TEST_F(ReportSections, WithoutLossesBothSidesStillShowThemselves) {
    MailFightReportContent report = battle();
    report.attackerLose.clear();
    report.defenderLose.clear();
    const auto section = show(report::makeFightLossInfo(mailed(FightMailInfo::kDefenceWon, report)));
    // The base height is also the least: no entries take as much room as one.
    EXPECT_EQ(section->getHeight(), 240);
    EXPECT_EQ(textOf(section->child<Node>("defenderName")), "Keeper");
    EXPECT_TRUE(section->child<Node>("defenderHead"));
}

TEST_F(ReportSections, TheSpoilsTakeThreeCellsARow) {
    // The height is 60 plus 70 for each row begun. Money and two props make three cells, one row
    // and 130; four amounts, a prop and two aircraft make seven cells, three rows and 270. The
    // number of cells shown is kept apart from the height, because a cell can take room and show
    // nothing.
    const struct {
        protocol::AwardData award;
        double height;
        int shown;
    } cases[] = {
        {{.money = 5, .props = {{1001, 2}, {1002, 1}}}, 130, 3},
        {{.exp = 1, .gems = 2, .money = 3, .oil = 4, .props = {{1001, 1}}, .aircrafts = {{1, 2}, {2, 3}}}, 270, 7},
        // Energy counts, and its cell stays empty.
        {{.pvePoint = 5}, 130, 0},
    };
    for (const auto& [award, height, shown] : cases) {
        SCOPED_TRACE(height);
        const auto section = show(report::makeFightAward(award));
        EXPECT_EQ(section->getHeight(), height);
        int cells = 0;
        // Looks for nine names although no case shows more than seven, so that a cell too many is
        // noticed.
        for (int k = 0; k < 9; ++k) cells += section->findChild("spoil" + std::to_string(k)) ? 1 : 0;
        EXPECT_EQ(cells, shown);
        section->removeFromParent();
    }
    // A report without an award is lower than any award with a row of cells.
    EXPECT_EQ(show(report::makeFightAward(std::nullopt))->getHeight(), 40);

    // Seven cells: three to a row, from the left and the top down.
    const auto section = show(report::makeFightAward(cases[1].award));
    constexpr std::array kLefts{20, 220, 420};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const Rect icon = section->child<Node>("spoilIcon" + std::to_string(k))->getWorldBox();
        // The cell with k = 4 is in column 1 and row 1: its icon starts 220 from the left and, by
        // the check below, 60 + 70 = 130 from the top.
        EXPECT_NEAR(icon.x - section->getWorldBox().x, kLefts[k % 3], 0.5);
        EXPECT_NEAR(section->getWorldBox().top() - icon.top(), 60 + 70 * (k / 3), 0.5);
        const Rect amount = section->child<Node>("spoil" + std::to_string(k))->getWorldBox();
        EXPECT_NEAR(amount.x, icon.right() + 10, 0.5);
        EXPECT_NEAR(amount.centre().y, icon.centre().y, 0.5);
    }
}

TEST_F(ReportSections, TheInfoTellsHonourRevengeAndTheArenaApart) {
    // The key "oil_mine.17" joins the name of a kind and a level. Players read the kind in their
    // language, then "Lv." and the level.
    const std::string oilField = Language::get(std::string{kResourcePointKinds[2].name}) + " Lv.17";
    // The strings in says are parts to be found anywhere in the text, not the whole of it. A third
    // name that is absent differs from an empty one: without it the text reads "We attacked Keeper
    // at Home", with an empty one "We attacked Keeper over Home at Home".
    const struct {
        int result;
        int honour;
        int revenge;
        std::string title;
        std::vector<std::string> says;
        std::optional<std::string> thirdName;
    } cases[] = {
        {FightMailInfo::kAttackWon, 0, 0, "Keeper", {"We attacked Keeper at Home", "Honour: 0"}},
        {FightMailInfo::kDefenceLost, 5, 1, "Raider", {"Raider attacked us", "Honour: +5", "Fell"}},
        {FightMailInfo::kAttackLost | FightMailInfo::kResourcePoint,
         -5,
         0,
         "oil_mine.17",
         {"We attacked the ", "Lv.17", "Honour: -5"}},
        // A battle over a resource point that a player held.
        {FightMailInfo::kAttackWon,
         0,
         0,
         "Keeper",
         {"We attacked Keeper over " + oilField + " at Home"},
         "oil_mine.17"},
        {FightMailInfo::kDefenceWon,
         0,
         0,
         "Raider",
         {"Over " + oilField + ", Raider attacked us at Home"},
         "oil_mine.17"},
        // A third name with nothing in it: the place stands in for it.
        {FightMailInfo::kAttackWon, 0, 0, "Keeper", {"We attacked Keeper over Home at Home"}, ""},
        {FightMailInfo::kDefenceLost, 0, 0, "Raider", {"Over Home, Raider attacked us at Home"}, ""},
    };
    for (const auto& [result, honour, revenge, title, says, thirdName] : cases) {
        SCOPED_TRACE(result);
        MailFightReportContent report = battle();
        report.honor = honour;
        report.revenge = revenge;
        report.thirdName = thirdName;
        // In a battle against the point itself, its key also stands as the defender and as the
        // place. The cases with a third name keep the player there.
        if (title == "oil_mine.17") report.defenderName = report.battleField = title;
        const auto section = show(report::makeFightInfo(mailed(result, report, title)));
        const std::string text = textOf(section->child<Node>("fightInfoText"));
        for (const std::string& part : says) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        // The line about revenge exists only for a count above 0; it is not merely left blank.
        EXPECT_EQ(section->findChild("revengeText") != nullptr, revenge > 0);
        const double laid = section->child<Node>("fightInfoText")->getHeight();
        // The section grows with its text: the height of the text as laid out, 60 around it and 30
        // more for the revenge line.
        EXPECT_NEAR(section->getHeight(), laid + 60 + (revenge > 0 ? 30 : 0), 1);
        section->removeFromParent();
    }

    MailFightReportContent report = battle();
    // A count that would draw the revenge line in a mailed report, so its absence below is due to
    // the arena.
    report.revenge = 4;
    FightReportSource arena = mailed(FightMailInfo::kDefenceWon, report);
    arena.kind = FightReportSource::Kind::Arena;
    const auto section = show(report::makeFightInfo(arena));
    const std::string text = textOf(section->child<Node>("fightInfoText"));
    EXPECT_NE(text.find("Our troops are challenged by Raider"), std::string::npos) << text;
    EXPECT_NE(text.find("Victory"), std::string::npos) << text;
    // The content does name "Home" as its place, so the section itself has to leave it out.
    EXPECT_EQ(text.find("Home"), std::string::npos) << "an arena has no place";
    EXPECT_FALSE(section->findChild("revengeText"));
    section->removeFromParent();

    // Seen from the attacking side, the arena text names the defender, Keeper, where the defence
    // above named Raider.
    FightReportSource challenge = mailed(FightMailInfo::kAttackLost, report);
    challenge.kind = FightReportSource::Kind::Arena;
    const std::string challenged = textOf(show(report::makeFightInfo(challenge))->child<Node>("fightInfoText"));
    EXPECT_NE(challenged.find("Our troops have challenged Keeper"), std::string::npos) << challenged;
    EXPECT_NE(challenged.find("Failure"), std::string::npos) << challenged;
}

TEST_F(ReportSections, AResourcePointsDefenderIsNamedByItsKind) {
    MailFightReportContent report = battle();
    report.defenderName = "oil_mine.17";
    const auto section = show(report::makeFightLossInfo(
        mailed(FightMailInfo::kAttackWon | FightMailInfo::kResourcePoint, report, "oil_mine.17")));
    // Here the kind stands alone; the comparison is exact, so a level after it would fail the
    // test.
    EXPECT_EQ(textOf(section->child<Node>("defenderName")), Language::get(std::string{kResourcePointKinds[2].name}));
}

}  // namespace
}  // namespace morvask::test
