/*
 * Fills the member tab with a hundred held members and checks that the list builds rows for the
 * part in view alone, then shows the right member in each row after a jump to the end.
 */
#include "alliance_screen_test.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/member/alliance_member_view.h"

namespace morvask::test {
namespace {

using enum AlliancePost;

constexpr int kMembers = 100;

class MemberRowsTest : public AllianceScreenTest {};

TEST_F(MemberRowsTest, AHundredMembersBuildTheRowsOnShowAndEachRowShowsItsOwnMember) {
    ally(LEADER, MEMBER);
    const auto window = openMemberWindow();
    ASSERT_TRUE(window);
    window->selectTab(AllianceWindow::kMembersTab);
    sync();
    runFor(1);
    // The held copy, strongest first once sorted.
    std::vector<AllianceMemberInfo> members;
    // Fight falls as the id rises: i = 1 gives id 5001 with 99999, i = 100 gives id 5100 with
    // 99900. A sort by strength therefore keeps Pilot1 on top and puts Pilot100 last.
    for (int i = 1; i <= kMembers; ++i)
        members.push_back({.id = PlayerId{5000 + i},
                           .level = 10,
                           .name = fmt::format("Pilot{}", i),
                           .fight = 100000 - i,
                           .post = static_cast<int>(MEMBER)});
    alliance::mine().memberList = members;
    const auto page = all<AllianceMemberView>().at(0)->memberList();
    page->updateMList();
    runFor(0.1);
    EXPECT_LT(all<MemberItem>().size(), 20U) << "only the rows on show are built";
    EXPECT_TRUE(shows("Pilot1"));
    EXPECT_FALSE(shows("Pilot100"));

    page->list()->jumpToEnd();
    runFor(0.1);
    const auto last = find<MemberItem>("member5100");
    EXPECT_EQ(last->getData().name, "Pilot100");
    EXPECT_TRUE(shows("Pilot100"));
    // The name must change together with the data, because lookups such as member5100 go by it.
    for (const auto& row : all<MemberItem>())
        EXPECT_EQ(row->getName(), "member" + std::to_string(row->getData().id.number()))
            << "a reused row names its own";
    EXPECT_LT(all<MemberItem>().size(), 20U);
}

}  // namespace
}  // namespace morvask::test
