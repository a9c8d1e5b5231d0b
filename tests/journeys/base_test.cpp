/*
 * Plays the home base and its outskirts, and checks that what is drawn there can be read, reached
 * and tapped. Tests change the server's player, let the client learn of it through a login or a
 * push, then read texts and world boxes from the live widgets. Boxes have their y at the lower
 * edge and top() at the upper one, which the layout checks rely on. Many checks loop over whatever
 * is on screen, so they also count what they examined, lest an empty screen pass.
 */
#include "devserver/seeds.h"

#include <cstdio>

#include "base/string_utils.h"
#include "engine/input/front_widget.h"
#include "engine/nodes/label.h"
#include "game/arena/arena_info_mgr.h"
#include "game/buildings/building_requests.h"
#include "journeys/home_journey.h"
#include "protocol/arena/arena_messages.h"
#include "protocol/buildings/building_messages.h"
#include "screens/base/building/abstract_building.h"
#include "screens/base/building/building_name_box.h"
#include "screens/base/secretary_bubble.h"
#include "screens/common/home_page_link.h"
#include "screens/home/bar/home_page_bottom_bar.h"
#include "services/language.h"
#include "support/city_test.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

class BaseJourney : public HomeJourney {
protected:
    // Just waits when no window is open, so the tour can call it after each building.
    void closeWindow() {
        if (WindowManager::getLength() > 0) tap("closeButton");
        runFor(1);
    }

    void picture(const std::string& name) {
        screenshot("journeys/base/" + name);
        EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40) << name;
    }

    /// As the base comes to rest, each warehouse's name that the screen shows stands whole on it, on either screen.
    void expectWarehouseNamesWhole(PixelSize screen) {
        play(screen);
        given(devserver::seedFullPlayer);
        runFor(2);
        // Climbs the parents from the node itself, so a node also counts as within itself.
        const auto isWithin = [](const Node* node, const Node* ancestor) {
            for (; node; node = node->getParent())
                if (node == ancestor) return true;
            return false;
        };
        const std::string warehouse = Language::get("uy143");
        const Size shown = visibleSize();
        int names = 0;
        for (const auto& box : all<BuildingNameBox>()) {
            for (const auto& line : all<Label>()) {
                if (line->getString() != warehouse || !isWithin(line.get(), box.get())) continue;
                const Rect at = line->getWorldBox();
                // Skips names wholly above or below the screen. A name lost off the left or right
                // side is not skipped: it is counted and fails the check below.
                if (at.y >= shown.height || at.top() <= 0) continue;
                ++names;
                EXPECT_TRUE(at.x >= 0 && at.right() <= shown.width)
                    << "a warehouse's name from " << at.x << " to " << at.right() << " on a screen " << shown.width
                    << " wide";
            }
        }
        // Without the count, the loops would pass even if they found no name at all.
        EXPECT_EQ(names, 2) << "both warehouses' names";
    }
};

TEST_F(BaseJourney, ThePlayerLooksAroundTapsEveryBuildingAndVisitsTheOutskirts) {
    play(kTallScreen);
    runFor(2);
    picture("first_sight");

    // Writes straight into the server's player; the relogin below is what brings the new city to
    // the client.
    onServer([](devserver::Context context) {
        devserver::Player player{context};
        for (const BasePlace& place : basePlaces()) {
            if (place.sid != BuildingKind::None) CityTest::build(player, place.location, place.sid, 14);
        }
        // Plot 101 lies in the outskirts. Its level 9 is read back from signs101 further down.
        CityTest::build(player, 101, BuildingKind::SteelPlant, 9);
        CityTest::enrich(player);
        player.profile().level = 15;
        // Gives each kind a different number, from 600 of kind 1 down to 50 of kind 12.
        for (int sid = 1; sid <= 12; ++sid) player.city().aircraftBox.idle.of(sid) = 600 / sid;
    });
    relogin();
    run(UpgradeCommand{*BuildingsInfoMgr::get().getBuilding(fixedBldLocation::center), false});
    skip(600);
    EXPECT_EQ(textOf("imgStudy"), "Research Center 14");

    fling(middle(), {-200, 200});
    runFor(1);
    pinch(middle(), 100, 300);
    picture("apron");
    // The first pinch in reverse, so that the tour of the buildings does not start zoomed in.
    pinch(middle(), 300, 100);

    int taps = 0;
    HomePageLink::get().addEventListener(HomePageLink::noticeMessage::openWindow, &HomePageLink::get(),
                                         [&] { ++taps; });
    for (const char* image : {"imgFighting", "imgCommand", "imgMake", "imgPlaneTwo", "imgPlaneOne", "imgStoreOne",
                              "imgStoreTwo", "imgMoney", "imgStudy", "imgRegion", "imgWish", "imgCenter"}) {
        walkTo(image);
        // The exchange hands over the count and sets it back to 0, so each building answers for
        // its own tap: no notice, or two, fails under its image's name.
        EXPECT_EQ(std::exchange(taps, 0), 1) << image;
        closeWindow();
    }
    picture("grown");

    walkTo("toOutSide");
    EXPECT_EQ(HomePageLink::get().getSwitchView(), HomeView::OutSide);
    EXPECT_EQ(textOf("signs101"), "9");
    picture("outskirts");
    walkTo("toBase");
    EXPECT_EQ(HomePageLink::get().getSwitchView(), HomeView::Base);
}

/// Whether the node lies within a node of that name.
bool liesIn(const Node& node, std::string_view name) {
    for (const Node* up = &node; up; up = up->getParent())
        if (up->getName() == name) return true;
    return false;
}

// Boxes that merely touch count as apart: one ending at x 10 and one starting at x 10 do not
// overlap.
bool apart(const Rect& a, const Rect& b) {
    return a.right() <= b.x || b.right() <= a.x || a.top() <= b.y || b.top() <= a.y;
}

/// The built-up base where it comes to rest, on either screen.
class BaseAtRest : public BaseJourney, public testing::WithParamInterface<bool> {
protected:
    // The parameter picks the tall screen when true. Every place that has a building gets one of
    // level 15, and the pause lets the base settle before anything is measured.
    void SetUp() override {
        play(GetParam() ? kTallScreen : kShortScreen);
        given([](devserver::Player& player) {
            for (const BasePlace& place : basePlaces()) {
                if (place.sid != BuildingKind::None) CityTest::build(player, place.location, place.sid, 15);
            }
        });
        runFor(2);
    }

    /// The icons of the side bars and those that hang below the top bar.
    std::vector<Handle<Button>> barIcons() const {
        std::vector<Handle<Button>> icons;
        for (const auto& button : all<Button>()) {
            // Buttons that cannot be reached are left out, so a name is held only against icons a
            // player can tap.
            if (isReachable(button) &&
                (liesIn(*button, "leftBar") || liesIn(*button, "rightBar") || liesIn(*button, "panelActivity")))
                icons.push_back(button);
        }
        return icons;
    }

    /// The band of the screen between the bottom bar and the top bar, where the base shows.
    Rect band() const { return find("panelMiddle")->getWorldBox(); }
};

TEST_P(BaseAtRest, NoBuildingsNameLiesUnderTheBarsOrTheSecretarysHint) {
    const std::vector<Handle<Button>> icons = barIcons();
    ASSERT_FALSE(icons.empty());
    // Collects the visible parts of the hint one by one, so a name may still stand in the gaps
    // between them.
    std::vector<Handle<Node>> hint;
    for (const auto& secretary : all<SecretaryBubble>())
        for (const auto& part : secretary->getChildren())
            if (part->isVisible()) hint.push_back(part);
    ASSERT_FALSE(hint.empty()) << "the secretary points to the day's free draw";
    const Size shown = visibleSize();
    // Taking the front element below needs at least one bar, so the test stops here if there is
    // none.
    ASSERT_EQ(all<HomePageBottomBar>().size(), 1U);
    const double barTop = all<HomePageBottomBar>().front()->getWorldBox().top();
    int names = 0;
    for (const auto& label : all<XMLLabel>()) {
        // Keeps only labels whose grandparent is a building's name box. The parent is tested first
        // because the cast reads through it; a missing grandparent just fails the cast.
        if (!liesIn(*label, "paneMiddleContainer") || !label->getParent() ||
            !dynamic_cast<const BuildingNameBox*>(label->getParent()->getParent()))
            continue;
        const Rect text = label->getWorldBox();
        // Names outside the band are out of sight and are not judged.
        if (apart(text, band())) continue;
        ++names;
        const std::string name = label->shownText();
        EXPECT_TRUE(text.x >= 0 && text.right() <= shown.width) << "\"" << name << "\" is cut at the screen's edge";
        EXPECT_LE(text.top(), band().top()) << "\"" << name << "\" runs under the top bar";
        // The bar's edge must not cut through the text. With the edge at 100, a name from 60 to
        // 100 or from 100 to 120 passes, and one from 90 to 110 fails.
        EXPECT_TRUE(text.top() <= barTop || text.y >= barTop) << "\"" << name << "\" is cut at the bottom bar's edge";
        for (const auto& icon : icons)
            EXPECT_TRUE(apart(text, icon->getWorldBox())) << "\"" << name << "\" lies under " << icon->getName();
        for (const auto& part : hint)
            EXPECT_TRUE(apart(text, part->getWorldBox())) << "\"" << name << "\" lies under " << part->getName();
    }
    EXPECT_GT(names, 5);
    picture(GetParam() ? "tall_at_rest" : "short_at_rest");
}

TEST_P(BaseAtRest, EveryBuildingInSightStandsWholeClearOfTheBars) {
    const std::vector<Handle<Button>> icons = barIcons();
    const Size shown = visibleSize();
    int inSight = 0;
    for (const auto& building : all<AbstractBuilding>()) {
        const Rect shape = building->shapeBox();
        const std::string& name = building->getImage()->getName();
        // Leaves out buildings without a drawn width and those outside the screen or the band;
        // whatever is left must pass every check below.
        if (shape.width <= 0 || apart(shape, Rect{{}, shown}) || apart(shape, band())) continue;
        ++inSight;
        EXPECT_TRUE(shape.x >= 0 && shape.right() <= shown.width)
            << name << " from " << shape.x << " to " << shape.right() << " on a screen " << shown.width << " wide";
        EXPECT_LE(shape.top(), band().top()) << name << " runs under the top bar";
        for (const auto& icon : icons)
            EXPECT_TRUE(apart(shape, icon->getWorldBox())) << name << " lies under " << icon->getName();
    }
    EXPECT_GE(inSight, 6) << "the command centre and the buildings around it";
}

INSTANTIATE_TEST_SUITE_P(Heights, BaseAtRest, testing::Bool(),
                         [](const auto& info) { return info.param ? "tall" : "short"; });

TEST_F(BaseJourney, BarsBadgesAndTheArenaBoardFollowPushesAndASilentRelogin) {
    play(kShortScreen);
    // Pushed at the starting level, before the arena opens, to show that the board takes the name
    // even then.
    onServer([](devserver::Context context) { context.push(protocol::ArenaTopNamePush{"Kestrel"}); });
    sync();
    EXPECT_THAT(textOf("fightingRanking"), testing::HasSubstr("Kestrel")) << "while the arena is still locked";
    EXPECT_EQ(textOf("imgCommand"), "");
    // Changing the level on the server is not enough here: pushLevel is what tells the client,
    // without a new login.
    change([](devserver::Player& player) {
        player.profile().level = 7;
        player.pushLevel();
    });
    EXPECT_EQ(textOf("imgCommand"), "Aircraft Lab");
    change([](devserver::Player& player) {
        player.city().aircraftBox.idle.of(3) = 42;
        player.pushAircraft(3);
    });
    EXPECT_EQ(textOf("parked3"), "42");

    given([](devserver::Player& player) { CityTest::enrich(player); });
    run(UpgradeCommand{*BuildingsInfoMgr::get().getBuilding(fixedBldLocation::center), false});
    runFor(1.5);
    const std::string counting = textOf("imgCenter");
    // The pattern accepts 10 to 14 seconds left and still the old level 1, as the upgrade has not
    // ended.
    EXPECT_THAT(counting, testing::MatchesRegex("1[0-4]s Command Center 1"));
    skip(2);
    runFor(1.5);
    EXPECT_NE(textOf("imgCenter"), counting) << "the countdown moves";
    picture("short_upgrading");

    given([](devserver::Player& player) {
        // The order is removed as well as the level raised; left in the queue, it would still have
        // a countdown to show.
        player.city().buildingsInfo.buildQueue.clear();
        CityTest::build(player, fixedBldLocation::center, BuildingKind::CommandCentre, 2);
    });
    EXPECT_EQ(textOf("imgCenter"), "Command Center 2") << "the ended order's bar goes";
    const std::string champion = ArenaInfoMgr::get().getFirstName();
    // The ladder's champion must differ from the pushed name, or the next check could not tell a
    // fresh board from a stale one.
    EXPECT_NE(champion, "Kestrel");
    EXPECT_EQ(textOf("fightingRanking"), "Champion " + champion) << "the login brings the ladder's own";
    picture("short_base");
    walkTo("toOutSide");
    picture("short_outskirts");
}

// The clock, not the player, sends the notice of an ended order: a tap while its reply is on the way still counts.
TEST_F(BaseJourney, TheOutskirtsPortalTakesATapWhileAPlantsEndIsReported) {
    play(kShortScreen);
    // Holds back the reply to the report by 10 seconds, which leaves time for a tap while it is
    // pending.
    server.next<protocol::BuildQueueFinished>({.delaySeconds = 10});
    run(ConstructCommand{BuildingKind::SteelPlant, 101, false});
    walkTo("toOutSide");
    ASSERT_EQ(HomePageLink::get().getSwitchView(), HomeView::OutSide);
    // Waits until the server has received the report. The tap and the one second after it then
    // fall well within the 10 seconds before the reply.
    runUntil("the plant's end reported", [&] { return server.count<protocol::BuildQueueFinished>() == 1; });

    tap("toBase");
    runFor(1);
    EXPECT_EQ(HomePageLink::get().getSwitchView(), HomeView::Base);
}

TEST_F(BaseJourney, WithItsControlsLoggedTheOutskirtsTellAtADragsRestWhereTheDragLeftTheirPlots) {
    // The destructor switches the logging off again even when an ASSERT leaves the test early, so
    // it does not leak into later tests.
    const struct Logged {
        Logged() { setLogsControls(true); }
        ~Logged() { setLogsControls(false); }
    } logged;
    play(kShortScreen);
    given(devserver::seedFullPlayer);
    walkTo("toOutSide");
    ASSERT_EQ(HomePageLink::get().getSwitchView(), HomeView::OutSide);
    // A plot of the bottom row, which lies under the bottom bar where the outskirts first come to rest.
    const auto slot = find("slot130");
    for (const Vec2 shift : {Vec2{0, 400}, Vec2{-120, 100}}) {
        // Marks where the log stood, so that only lines written after this drag are searched. If
        // several match, the last one wins, as it tells where the plots came to rest.
        const std::size_t before = log.lines().size();
        drag(middle(), shift);
        runFor(1);
        std::string plots;
        for (auto line = log.lines().begin() + static_cast<long>(before); line != log.lines().end(); ++line) {
            if (line->find("<HomePageOutSide>: plots at ") != std::string::npos) plots = *line;
        }
        const Vec2 at = slot->getWorldBox().centre();
        // Builds the text the log should hold for this plot: a centre at 123.4, 456.3 gives
        // "123,456=". The equals sign closes the number, so 45 cannot match 456.
        const std::string place = fmt::format("{:.0f},{:.0f}=", at.x, at.y);
        EXPECT_THAT(plots, testing::HasSubstr(place)) << shift.x;
        // Plots listed before the marker are in reach. If the marker is absent, find returns npos,
        // the largest value, and any plot that was found counts as in reach.
        EXPECT_LT(plots.find(place), plots.find("; beyond reach at ")) << "in reach after the drag " << shift.x;
    }
}

TEST_F(BaseJourney, TheOutskirtsLogNoPlotInReachUnderTheSecretarysHeadOrBubble) {
    const struct Logged {
        Logged() { setLogsControls(true); }
        ~Logged() { setLogsControls(false); }
    } logged;
    play(kShortScreen);
    given(devserver::seedFullPlayer);
    walkTo("toOutSide");
    ASSERT_EQ(HomePageLink::get().getSwitchView(), HomeView::OutSide);
    const std::size_t before = log.lines().size();
    // A drag of 6 hardly moves the view, but its rest makes the outskirts log their plots.
    drag(middle(), {6, 0});
    runFor(1);
    std::string plots;
    for (auto line = log.lines().begin() + static_cast<long>(before); line != log.lines().end(); ++line) {
        if (line->find("<HomePageOutSide>: plots at ") != std::string::npos) plots = *line;
    }
    const auto begin = plots.find("plots at ");
    const auto end = plots.find(" of ");
    ASSERT_NE(begin, std::string::npos);
    const auto secretary = all<SecretaryBubble>();
    ASSERT_EQ(secretary.size(), 1U);
    ASSERT_TRUE(secretary[0]->isVisible()) << "the secretary counts the empty plot";
    int checked = 0;
    // The 9 is the length of "plots at ", so the first entry starts at its coordinates. The
    // entries are parted by semicolons.
    for (const auto& entry : StringUtils::split(plots.substr(begin + 9, end - begin - 9), ";")) {
        double x = 0;
        double y = 0;
        // Two numbers must be read from each entry. Blanks left in front by the split do no harm,
        // since %lf skips them.
        ASSERT_EQ(std::sscanf(entry.c_str(), "%lf,%lf=", &x, &y), 2) << entry;
        const Handle<Node> front = frontWidgetAt({x, y});
        // Climbs from the frontmost widget at the plot's centre. If the secretary is among its
        // parents, she covers a plot that the log calls reachable.
        for (const Node* holder = front.get(); holder; holder = holder->getParent()) {
            EXPECT_NE(holder, secretary[0].get()) << entry << " lies under the secretary";
        }
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST_F(BaseJourney, TheWarehousesNamesStandWholeOnTheShortScreen) {
    expectWarehouseNamesWhole(kShortScreen);
}

TEST_F(BaseJourney, TheWarehousesNamesStandWholeOnTheTallScreen) {
    expectWarehouseNamesWhole(kTallScreen);
}

}  // namespace
}  // namespace morvask::test
