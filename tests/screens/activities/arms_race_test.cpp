/*
 * Plays the arms race window against the test's own server, from the activity list to a claimed
 * tier. The fixture opens the window by tapping its row, and its helper stands in for the factory
 * by setting a built count and sending the refresh event. The test then follows that count into
 * the tiers and claims the first one.
 */
#include "devserver/activities/progress.h"
#include "engine/widgets/scroll_view.h"
#include "game/aircraft/aircraft_manager.h"
#include "protocol/activities/dynamic_messages.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/arms/arms_race_window.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/activities_routes.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/xml_label.h"

namespace morvask::test {
namespace {

using ArmsState = ArmsRaceItem::State;

class ArmsRaceTest : public PopupTest {
protected:
    ArmsRaceTest() { bindActivityRoutes(routeTable); }

    Handle<ArmsRaceWindow> openArmsRace() {
        open(routes::Activities{});
        runFor(1);
        // The row may lie outside the visible part of the list, so it is scrolled into view and
        // given time to settle before the tap.
        find<ScrollView>("activityList")->reveal(*find("activity108"));
        runFor(0.5);
        tap("activity108");
        sync();
        runFor(1);
        const auto windows = all<ArmsRaceWindow>();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? Handle<ArmsRaceWindow>{} : windows.back();
    }

    // The number is set before the event goes out, so a listener that reads the manager on the
    // event finds the new count.
    static void produced(int sid, int count) {
        AircraftManager::get().setAddAircraftNumBySid(sid, count);
        AircraftManager::get().dispatchEvent(AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH);
    }
};

TEST_F(ArmsRaceTest, ProductionWhileItStandsCountsOnceForEveryTierOfThatKindAndATierTurnsClaimable) {
    // Seven built aircraft are already noted before the window opens; after the detail has
    // arrived, the noted count is expected to be 0.
    AircraftManager::get().setAddAircraftNumBySid(1, 7);
    const auto window = openArmsRace();
    screenshot("activities/arms_race");
    expectReadsWell("the arms race");
    // Held by reference, so the loops below read the same tiers that the event changes.
    auto& tiers = window->info().data;
    ASSERT_FALSE(tiers.empty());
    const int sid = tiers.front().recruitSid;
    EXPECT_EQ(AircraftManager::get().getAddAircraftNumBySid(sid), 0) << "what the detail counts is not added again";
    std::vector<int> before;
    for (const auto& tier : tiers) before.push_back(tier.recruitNum);

    const int need = tiers.front().needNum;
    // The server gets the same production as the client: it judges the claim, while the tiers on
    // screen rise through the event alone.
    onServer([&](devserver::Context player) { devserver::countProduced(player, sid, need); });
    produced(sid, need);
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        // With a need of 10, a tier of this kind that stood at 3 must read 13, and a tier of
        // another kind must stay as it was. Counting twice would give 23.
        const int added = tiers[index].recruitSid == sid ? need : 0;
        EXPECT_EQ(tiers[index].recruitNum, before[index] + added) << index;
    }
    const auto first = find<ArmsRaceItem>("armsTier1");
    EXPECT_EQ(first->state(), ArmsState::Claimable);

    tap(first->button());
    rest();
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::AwardData>>(), 1);
    EXPECT_EQ(all<MUIAlter_noTitle>().size(), 1u);
    closePopups();
    EXPECT_EQ(first->state(), ArmsState::Claimed);
    EXPECT_FALSE(first->button()->isVisible());
}

}  // namespace
}  // namespace morvask::test
