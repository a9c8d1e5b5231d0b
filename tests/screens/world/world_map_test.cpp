/*
 * Drives the world map through its taps, drags, search, small map, routes and control log. A cell
 * is filled either through the development server or by writing straight into the client's map
 * data, and the tests then look at the pooled cell views, the sprites and the messages sent.
 * Several checks rest on the size of a cell, 130 units on the screen, and on the map's centre
 * staying one cell inside the world's edge. After most moves a test waits for the map to rest
 * before it reads positions.
 */
#include "game/player/player_instance.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_requests.h"
#include "screens/world/map/small_map.h"
#include "support/world_screen_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

class WorldMapScreenTest : public WorldScreenTest {
protected:
    static void putCity(MapCell cell, protocol::NodeInfoPlayer city) {
        // Written into the client's map data alone, without a request, so the server does not know
        // of this city.
        WorldMapMgr::get().setNodeData(cell, protocol::NodeInfo{9, cell.x, cell.y, std::move(city)});
    }

    /// A flight that the server knows nothing of.
    static void fly(MapCell target, Seconds allSec, double remainingSec) {
        // The id is the same for each call, so a new flight takes the place of the last one and
        // the route tests can count the sprites of one route at a time.
        ArmyTaskQueueItem march{{.id = 77, .posX = target.x, .posY = target.y, .movingCost = allSec}, remainingSec};
        // The end time is measured from the client's synchronised clock and cut to whole seconds.
        march.endTimeSec = static_cast<Seconds>(TimeUtils::getSyncSeconds() + remainingSec);
        ArmyTaskQueueManager::get().addItem2(march);
    }

    Vec2 tipOfArrow() const { return spritesOf("worldRoadArrow.png").at(0)->getPosition(); }
    std::string inputText(const char* name) const {
        // The cast to a reference throws if the input's first child is not an edit box, so a
        // changed layout fails loudly here.
        return dynamic_cast<EditBox&>(*find(name)->getChildren().at(0)).getText();
    }
};

TEST_F(WorldMapScreenTest, ALongWayCostsNoMoreNodesMemoryOrDrawCalls) {
    enterWorld();
    const MapCell start = home();
    const auto nodesAfterCrossing = [&](int row) {
        // Steps of three cells bring new columns into view at each stop, so views are released and
        // taken again all along the row.
        for (int x = 1; x <= kWorldSize; x += 3) {
            map().toCoordinate({x, row});
            sync();
            EXPECT_LT(Engine::get().composeFrame().stats().drawCalls, 40);
        }
        return Node::liveCount();
    };
    // The first crossing only fills the pool of views, so its node count is dropped. The second
    // gives the settled figure that the third is compared with.
    nodesAfterCrossing(start.y);
    const int settled = nodesAfterCrossing(1);
    // Only a screen that is fuller than any before makes a view.
    EXPECT_LE(nodesAfterCrossing(450), settled + 50);
    // However far the map has travelled, there are no more views than one screen needs, at most 7
    // by 8.
    EXPECT_LE(all<MapNode>().size(), 7U * 8U);
    // The data of cells left far behind is dropped as well, so the way back to the start has to
    // bring it in again.
    EXPECT_EQ(WorldMapMgr::get().getNodeData(start), nullptr);

    look(start);
    EXPECT_EQ(all<MapNodeSelf>().size(), 1U);
}

TEST_F(WorldMapScreenTest, TheSearchKeepsToTheWorldAndItsEdgeTakesNoTaps) {
    enterWorld();
    // A number too long for a 32-bit integer must still end at the upper limit of 600. The inputs
    // below try the other limits: 0 becomes 1 and 750 becomes 600.
    fillIn("uiPosXInput", "99999999999");
    EXPECT_EQ(inputText("uiPosXInput").substr(0, 3), "600");
    fillIn("uiPosXInput", "0");
    fillIn("uiPosYInput", "750");
    EXPECT_EQ(inputText("uiPosXInput"), "1");
    EXPECT_EQ(inputText("uiPosYInput"), "600");
    fillIn("uiPosYInput", "1");
    tapAndRest("uiSearchBtn");
    // The search was for cell 1,1, but the centre stops one cell inside the world's edge, at 2,2.
    EXPECT_EQ(textOf("uiCurrentPos"), "X:2 Y:2");
    screenshot("world/corner");

    // Row 0 lies outside the world, though it is on the screen now, so a tap there must open
    // nothing.
    tapAndRest(onScreen({2, 0}));
    EXPECT_TRUE(findAll("uiConfirmButton").empty());
    tapAndRest("uiLocationBtn");
    EXPECT_EQ(map().getCentreCell(), home());
    EXPECT_EQ(inputText("uiPosXInput"), std::to_string(home().x));
}

TEST_F(WorldMapScreenTest, AMapThatIsHeldStillTakesTapsButNoneThroughTheBars) {
    enterWorld();
    log.allowError("nothing is bound to the route");  // a bar's button whose window is still to come
    for (const Vec2 onABar : {Vec2{262, 860}, {300, 955}, {300, 130}, {630, 3}}) {
        tapAndRest(onABar);
        EXPECT_TRUE(all<AbstractAlter>().empty()) << onABar.x;
        // A bar's button may open its window, which hides the map while it stands.
        WindowManager::popAll();
        rest();
    }

    HomeWorldView& view = *all<HomeWorldView>().at(0);
    // With scrolling switched off the drag must leave the centre where it was, while the tap after
    // it still reaches the city.
    view.setIsScrollable(false);
    drag({320, 500}, {-260, 0});
    EXPECT_EQ(map().getCentreCell(), home());
    tapAndRest(view.getMapNode(home().x, home().y));
    EXPECT_TRUE(shows("Enter Base"));
}

TEST_F(WorldMapScreenTest, AViewCarriesNothingOverToItsNextCell) {
    enterWorld();
    const MapCell cell{100, 100};
    look(cell);
    AllianceManager::get().allianceSocial.addFriend(AllianceId{5});
    putCity(cell, {.playerId = PlayerId{9001}, .isProtection = true, .name = "<br/>Ace", .allianceId = AllianceId{5}});
    rest();
    EXPECT_TRUE(shows("<br/>Ace"));
    EXPECT_EQ(findAll("protection").size(), 1U);
    EXPECT_EQ(spritesOf("allianceLabel_friendly.png").size(), 1U);
    // No wait stands between the change and the check: the label has to follow the new relation at
    // once, without the cell's data being set again.
    AllianceManager::get().allianceSocial.addEnemy(AllianceId{5});
    EXPECT_EQ(spritesOf("allianceLabel_hostile.png").size(), 1U);

    for (int kind = 1; kind <= 5; ++kind) {
        // The five kinds go to x 98 to 102, so they are all in view, with the resource points in
        // the row on one side of the city and the city looks on the other.
        const int x = cell.x + kind - 3;
        const protocol::NodeInfoResLoc point{static_cast<MapNodeResLocType>(kind)};
        WorldMapMgr::get().setNodeData({x, 99}, protocol::NodeInfo{kind * 12, x, 99, point});
        putCity({x, 101}, {.playerId = PlayerId{9001}, .name = fmt::format("Look {}", kind), .showType = 100 + kind});
    }
    rest();
    screenshot("world/looks");
    EXPECT_LT(Engine::get().composeFrame().stats().drawCalls, 40);

    const Handle<MapNode> view = map().getMapNode(cell);
    WorldMapMgr::get().setNodeData(cell, protocol::NodeInfo{1, cell.x, cell.y, protocol::NodeInfoResLoc{}});
    putCity({101, 100}, {.playerId = PlayerId{9002}, .name = "Bo"});
    // This shows that the view freed by the city at 100,100 was given to the new cell. Without it,
    // the checks below would say nothing about leftovers.
    EXPECT_EQ(map().getMapNode({101, 100}), view);
    EXPECT_TRUE(findAll("protection").empty());
    EXPECT_TRUE(spritesOf("allianceLabel_hostile.png").empty());
}

TEST_F(WorldMapScreenTest, ACellJustPastTheViewsEdgeStillShowsWhatReachesIntoIt) {
    enterWorld();
    const MapCell centre{100, 100};
    look(centre);
    // Three cells to the side is the first column whose box is wholly outside the view, though its
    // view is still kept.
    const MapCell beyond{centre.x - 3, centre.y};
    putCity(beyond, {.playerId = PlayerId{9001}, .isProtection = true, .name = "Edge"});
    rest();
    // The city's box ends short of the view, and what stands out of it on the right reaches in.
    const Handle<MapNode> city = map().getMapNode(beyond);
    ASSERT_TRUE(city && city->findChild("protection"));
    EXPECT_LT(city->getWorldBox().right(), map().getWorldBox().x);
    const auto trianglesWith = [&](bool shown) {
        // The same frame is composed with the city shown and hidden. More triangles when it is
        // shown prove that it was really drawn and not left out because its box is off the view.
        city->setVisible(shown);
        const int triangles = Engine::get().composeFrame().stats().triangles;
        city->setVisible(true);
        return triangles;
    };
    EXPECT_GT(trianglesWith(true), trianglesWith(false));
}

TEST_F(WorldMapScreenTest, TheOwnCityShowsItsShieldForAsLongAsItLasts) {
    enterWorld();
    given([](const devserver::Player& player) { player.extendBuff(buffSid::kShield, 20); });
    EXPECT_TRUE(map().getMapNode(home())->findChild("protection"));
    // Exactly the shield's length: at its last second it must already count as over.
    skip(20);
    EXPECT_FALSE(map().getMapNode(home())->findChild("protection"));
}

TEST_F(WorldMapScreenTest, TheSmallMapStepsThroughItsFormsAndLocates) {
    enterWorld();
    tapAndRest("uiSmallMapBtn");
    screenshot("world/overview");
    const Handle<SmallMap> small = all<SmallMap>().at(0);
    drag(small->getWorldBox().centre(), {-260, 0});
    // A drag of 260 to the left is two cells of 130, so the centre moves two cells to the right.
    // In this form the small map lets the drag through to the world.
    EXPECT_EQ(map().getCentreCell().x, home().x + 2);

    tapAndRest("uiSmallMapBtn");
    screenshot("world/locator");
    drag(small->getWorldBox().centre(), {40, 0});
    rest();
    EXPECT_FALSE(shows("Sure to"));
    // Two units inside the lower right corner stands for the last cell, 600,600. The centre then
    // stops at 599,599, one cell inside the edge.
    tapAndRest(Vec2{small->getWorldBox().right() - 2, small->getWorldBox().y + 2});
    EXPECT_TRUE(shows("(600,600)"));
    tapAndRest("uiConfirmButton");
    EXPECT_EQ(map().getCentreCell(), (MapCell{599, 599}));

    tapAndRest("uiSmallMapBtn");
    EXPECT_TRUE(all<SmallMap>().empty());
    tapAndRest("uiSmallMapBtn");
    ASSERT_EQ(all<SmallMap>().size(), 1U);
    // Closed and opened again, the small map starts from its first form, which does not locate.
    EXPECT_FALSE(all<SmallMap>().at(0)->getIsLocationEnabled());
}

TEST_F(WorldMapScreenTest, TheBaseAndBackKeepsTheViewAndFetchesStaleCellsAgain) {
    enterWorld();
    const MapCell elsewhere{home().x + 40, home().y - 30};
    look(elsewhere);
    const auto fetches = [this] {
        return server.count<protocol::GetMapNodeBlockData>() + server.count<protocol::GetMapNodeListData>();
    };

    HomePageLink::get().switchViewToBase();
    rest();
    const int before = fetches();
    HomePageLink::get().switchViewToWorld();
    rest();
    EXPECT_EQ(map().getCentreCell(), elsewhere);
    // The trip to the base was short, so the cells are still fresh and coming back asks the server
    // for nothing. After 31 s away they are stale and are fetched again.
    EXPECT_EQ(fetches(), before);

    HomePageLink::get().switchViewToBase();
    skip(31);
    HomePageLink::get().switchViewToWorld();
    rest();
    EXPECT_EQ(map().getCentreCell(), elsewhere);
    EXPECT_GT(fetches(), before);
}

TEST_F(WorldMapScreenTest, ARouteHasSpritesOnlyInViewAndItsAircraftStaysOnIt) {
    enterWorld();
    const Vec2 start = mapGeometry::coordinateMap2Device(home());
    const struct {
        MapCell step;
        Seconds allSec;
        double remainingSec;
        std::size_t dots;
        Vec2 aircraft;
    } cases[]{
        {{1, 0}, 100, 50, 2, {65, 0}},
        {{1, 1}, 100, 150, 4, {0, 0}},
        {{0, -1}, 0, 5, 2, {0, 0}},
    };
    for (const auto& [step, allSec, remainingSec, dots, aircraft] : cases) {
        const MapCell target{home().x + step.x, home().y + step.y};
        fly(target, allSec, remainingSec);
        EXPECT_EQ(spritesOf("homeWorldRoadArrow.png").size(), dots);
        EXPECT_EQ(tipOfArrow(), mapGeometry::coordinateMap2Device(target));
        EXPECT_EQ(spritesOf("homePageArmy.png").at(0)->getPosition(), start + aircraft);
    }

    fly({1, 1}, 1000, 1000);
    // The route runs to the corner of the world, yet sprites are made just for the part in view,
    // which keeps them below 40.
    EXPECT_LT(spritesOf("homeWorldRoadArrow.png").size(), 40U);
    look({1, 1});
    EXPECT_EQ(tipOfArrow(), mapGeometry::coordinateMap2Device({1, 1}));
    relogin();
    // The server never knew of this flight, so a new login has to clear its route and its
    // aircraft.
    EXPECT_TRUE(spritesOf("homeWorldRoadArrow.png").empty());
    EXPECT_TRUE(spritesOf("homePageArmy.png").empty());
}

TEST_F(WorldMapScreenTest, ALoginRedrawsAMarchThatHasTurnedHome) {
    enterWorld();
    const MarchTargetInfo point = pointOfLevel(1);
    const auto id = run(SendArmyCommand{point, true, squadOf(1, 5)}).reply.march.id;
    given([id](const devserver::Player& player) {
        // The status is changed on the server's side, so the client learns of the turn from the
        // data it gets afterwards and not from its own march.
        player.city().armyTask.marches.at(id).status = MarchStatus::Returning;
    });
    ASSERT_EQ(spritesOf("worldRoadArrow.png").size(), 1U);
    EXPECT_EQ(tipOfArrow(), mapGeometry::coordinateMap2Device(home()));
}

TEST_F(WorldMapScreenTest, AnEmptyCellOffersTheCheapestWayToMove) {
    enterWorld();
    const struct {
        int orders;
        int diamonds;
        const char* words;
    } cases[]{{0, 97, "1 more"}, {0, 98, "98 to relocate"}, {1, 1000, "Use a Relocation Order"}};
    // Moving costs 98 diamonds, so 97 leave the player one short and 98 are just enough. An order
    // goes before diamonds, even when there are 1000 of them.
    for (const auto& each : cases) {
        given([&](const devserver::Player& player) {
            player.record().profile.gems = each.diamonds;
            // In place of the new player's order.
            player.spendProps(propSid::kRelocation, player.propCount(propSid::kRelocation));
            player.addProps(propSid::kRelocation, each.orders);
        });
        look(freeCell());
        // Two taps in quick succession on the same cell must open one pop-up, which the count of
        // cancel buttons checks.
        tap(onScreen(freeCell()));
        tapAndRest(onScreen(freeCell()));
        EXPECT_TRUE(shows(each.words));
        EXPECT_EQ(findAll("uiCancelButton").size(), 1U);
        tapAndRest("uiCancelButton");
    }

    // With a squad out the move is refused before anything is sent, and the count of 0 covers the
    // cancelled offers above as well.
    run(SendArmyCommand{pointOfLevel(1), true, squadOf(1, 5)});
    visit(freeCell());
    EXPECT_TRUE(shows("while a squad is out"));
    EXPECT_EQ(server.count<protocol::WorldMapFly>(), 0);
}

/// The client logs its controls, and so their rests, from its start.
class LoggedWorldMapTest : public WorldMapScreenTest {
protected:
    LoggedWorldMapTest() { setLogsControls(true); }
    ~LoggedWorldMapTest() override { setLogsControls(false); }
};

TEST_F(LoggedWorldMapTest, ADragsRestTellsWhereTheCellsNowStandThoughNoneCameIntoViewAtItsEnd) {
    enterWorld();
    // Short drags, which show a new row or column of cells near their start or not at all.
    for (const Vec2 shift : {Vec2{-100, 0}, Vec2{0, 120}, Vec2{150, -150}}) {
        const std::size_t before = log.lines().size();
        drag({320, 500}, shift);
        std::string cells;
        // Steps frame by frame until the log tells of the rest, at most 600 frames. If it never
        // comes, `cells` stays empty and the check below fails.
        for (int frame = 0; frame < 600; ++frame) {
            const std::vector<std::string>& lines = log.lines();
            const auto rest =
                std::find_if(lines.begin() + static_cast<long>(before), lines.end(),
                             [](const auto& line) { return line.find("comes to rest") != std::string::npos; });
            if (rest != lines.end()) {
                for (auto line = lines.begin(); line != rest; ++line) {
                    // Keeps the last such line before the rest. If the drag wrote none at its end,
                    // this is an older line with old positions, and the comparison with the base's
                    // present place fails.
                    if (line->find("<WorldMap>: cells at ") != std::string::npos) cells = *line;
                }
                break;
            }
            step();
        }
        const Vec2 base = onScreen(home());
        EXPECT_THAT(cells, testing::HasSubstr(fmt::format("{:.0f},{:.0f}=base", base.x, base.y))) << shift.x;
    }
}

TEST_F(LoggedWorldMapTest, ACityThatShowsOnlyAtTheViewsEdgeIsToldOfBeyondReachUntilADragBringsItIn) {
    enterWorld();
    // Where no city of the server's stands near: the one put at the view's edge is the only one in sight.
    const MapCell lonely = nearest([](const devserver::WorldMap& world, MapCell cell) {
        // Looks at the 11 by 11 cells around the candidate, which is wider than the view, so no
        // city of the server's can turn up in the lines read below.
        for (int x = -5; x <= 5; ++x) {
            for (int y = -5; y <= 5; ++y) {
                if (world.cities.contains({cell.x + x, cell.y + y})) return false;
            }
        }
        return true;
    });
    look(lonely);
    const MapCell edge{lonely.x + 2, lonely.y};
    putCity(edge, {.playerId = PlayerId{9001}, .name = "Edge"});
    rest();
    const Rect frame = map().getWorldBox();
    const Vec2 shown = onScreen(edge);
    ASSERT_TRUE(frame.contains(shown));
    // The city's centre is inside the view but less than half a cell from its right edge, so part
    // of the cell is cut off. This is the case that counts as seen but beyond reach.
    ASSERT_GT(shown.x, frame.right() - mapGeometry::kCellSide / 2);

    const auto linesAfter = [this](std::size_t before, std::string_view telling) {
        std::vector<std::string> told;
        for (std::size_t line = before; line < log.lines().size(); ++line) {
            if (log.lines()[line].find(telling) != std::string::npos) told.push_back(log.lines()[line]);
        }
        return told;
    };
    std::size_t before = log.lines().size();
    map().logCells();
    ASSERT_EQ(linesAfter(before, "<WorldMap>: cells at ").size(), 1U);
    EXPECT_THAT(linesAfter(before, "<WorldMap>: cells at ").at(0), testing::Not(testing::HasSubstr("=city")));
    EXPECT_THAT(linesAfter(before, "<WorldMap>: cells beyond reach at "),
                testing::ElementsAre(testing::HasSubstr(fmt::format("{:.0f},{:.0f}=city", shown.x, shown.y))));

    // Under the pop-up of a cell nothing is in reach, and nothing is glimpsed either.
    tapAndRest(onScreen(lonely));
    ASSERT_FALSE(all<AbstractAlter>().empty());
    before = log.lines().size();
    map().logCells();
    EXPECT_THAT(linesAfter(before, "<WorldMap>: cells beyond reach at "), testing::IsEmpty());
    tapAndRest("btnClose");
    ASSERT_TRUE(all<AbstractAlter>().empty());

    before = log.lines().size();
    // A drag of 130 is one cell, which brings the city from two cells right of the centre to one,
    // well within reach.
    drag({320, 500}, {-130, 0});
    rest();
    const Vec2 brought = onScreen(edge);
    EXPECT_THAT(linesAfter(before, "<WorldMap>: cells at "),
                testing::Contains(testing::HasSubstr(fmt::format("{:.0f},{:.0f}=city", brought.x, brought.y))));
    EXPECT_THAT(linesAfter(before, "<WorldMap>: cells beyond reach at "),
                testing::Each(testing::Not(testing::HasSubstr("=city"))));
}

}  // namespace
}  // namespace morvask::test
