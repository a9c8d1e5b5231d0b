/*
 * Exercises the client's world map against the development server: the cells it holds, relocation
 * of the city, scouting and bookmarks. Reading a cell answers from what is held and, where that is
 * missing or old, leads to a request, so the cache tests read, call sync() to let replies arrive,
 * and compare the number of requests the server received. The other tests run commands and check
 * both the reply and what the client then shows. Where a test edits the player's record directly,
 * it logs in again or pushes the change, since the client would not know of it otherwise.
 */
#include "game/mail/mail_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/world/world_collection_store.h"
#include "game/world/world_map_mgr.h"
#include "protocol/props/prop_messages.h"
#include "rules/world/march_rules.h"
#include "services/language.h"
#include "support/mirror.h"
#include "support/world_test.h"

namespace morvask::test {
namespace {

using namespace protocol;
using devserver::Player;

constexpr PropSid kShieldItem = 113;

class WorldMapTest : public WorldTest {
protected:
    // Notes every updated cell in the order of the events, so tests can check which cells came and
    // in what order.
    WorldMapTest() {
        map().addEventListener(WorldMapMgr::EVT_TYPE_NODE_INFO_UPDATED, this,
                               [this](MapCell cell) { updated.push_back(cell); });
    }

    static WorldMapMgr& map() { return WorldMapMgr::get(); }

    // The first read only asks for the cell and the second gives the outcome. Null means that the
    // cell is empty or that its reply failed.
    const NodeInfo* fetched(MapCell cell) {
        map().getNodeData(cell);
        sync();
        return map().getNodeData(cell);
    }

    std::vector<MapCell> updated;
};

TEST_F(WorldMapTest, ACellIsFetchedOnceAndAgainWhenStale) {
    const MapCell empty = freeCell();
    // Home and the empty cell are read before anything is sent, so one request carries both, and
    // the updates come in the order of reading.
    EXPECT_EQ(map().getNodeData(home()), nullptr);
    map().getNodeData(empty);
    step();
    EXPECT_FALSE(RequestLayer::get().isMasked());
    EXPECT_EQ(fetched(home())->player()->name, PlayerInstance::get().getPlayerName());
    EXPECT_EQ(updated, (std::vector{home(), empty}));

    skip(29);
    // An empty cell is held like any other: null is its known content and causes no new request
    // within 30 seconds.
    EXPECT_EQ(fetched(empty), nullptr);
    EXPECT_EQ(server.count<GetMapNodeListData>(), 1);
    skip(1);
    // At 30 seconds the cell is stale, but the old content is still given out while the new one is
    // fetched.
    EXPECT_NE(map().getNodeData(home()), nullptr);
    sync();
    EXPECT_EQ(server.count<GetMapNodeListData>(), 2);
}

TEST_F(WorldMapTest, DenseReadsGoAsABlockAndScatteredOnesAsLists) {
    // 39 neighbouring cells still go as a list, while 43 cells, filling most of a 7 by 7 square,
    // go as a block. With a spacing of 2 the cells fill only about half of their rectangle, 300 of
    // 39 by 15, and go as lists, two of them for that many.
    const struct {
        int cells, columns, spacing, blocks, lists;
    } cases[]{{39, 7, 1, 0, 1}, {43, 7, 1, 1, 0}, {40, 20, 2, 0, 1}, {300, 20, 2, 0, 2}};
    for (const auto& [cells, columns, spacing, blocks, lists] : cases) {
        SCOPED_TRACE(cells);
        // Forgets the cells of the case before; the cases overlap, and held cells would not be
        // asked for again.
        map().init();
        updated.clear();
        const int blocksBefore = server.count<GetMapNodeBlockData>();
        const int listsBefore = server.count<GetMapNodeListData>();
        std::vector<MapCell> read;
        // Fills row by row: with 7 columns and a spacing of 1, the cell for i = 8 is (291, 291).
        for (int i = 0; i < cells; ++i) read.push_back({290 + i % columns * spacing, 290 + i / columns});
        for (const MapCell cell : read) map().getNodeData(cell);
        sync();
        EXPECT_EQ(server.count<GetMapNodeBlockData>() - blocksBefore, blocks);
        EXPECT_EQ(server.count<GetMapNodeListData>() - listsBefore, lists);
        // Each cell read is reported once and in order, and the other cells that a block covers
        // are not reported.
        EXPECT_EQ(updated, read);
    }
}

TEST_F(WorldMapTest, CellsOfARefusedOrUndecodableReplyAreAskedForAgain) {
    log.expectError("NetErr");
    // One reply is refused and the other arrives cut short. Neither may be kept as an empty cell,
    // or the second fetch would give null too.
    for (const devserver::Fault& fault : {devserver::Fault{.refusal = ReturnCode::OTHER}, {.cut = true}}) {
        map().init();
        server.next<GetMapNodeListData>(fault);
        EXPECT_EQ(fetched(home()), nullptr);
        EXPECT_NE(fetched(home()), nullptr);
    }
}

TEST_F(WorldMapTest, AShieldShowsOnTheCachedCityWhileItLasts) {
    Peer neighbour{*this, server, "neighbour"};
    const MapCell cell = cityOf(neighbour).cell();
    EXPECT_FALSE(fetched(cell)->player()->isProtection);
    ASSERT_EQ(neighbour.call(UseAndBuyProp{{kShieldItem}}).state, ReturnCode::SUCCESS);
    // Gives the push about the shield time to arrive. The held city has to change by it, without a
    // new fetch.
    skip(1);
    EXPECT_TRUE(map().getNodeData(cell)->player()->isProtection);
    skip(static_cast<double>(Prop_temp.at(kShieldItem).time));
    // Counted before the next read, because that read may itself ask for the cell, which is old by
    // now.
    EXPECT_EQ(server.count<GetMapNodeListData>(), 1);
    EXPECT_FALSE(map().getNodeData(cell)->player()->isProtection);
    sync();

    // The second request was the one caused by the read above, so the count of 2 shows that this
    // push added none.
    server.push(playerId(), CityShieldPush{PlayerId{playerId()}, freeCell(), true});
    sync();
    EXPECT_EQ(server.count<GetMapNodeListData>(), 2) << "a cell that is not held is left alone";
    server.push(playerId(), CityShieldPush{PlayerId{playerId()}, cell, true});
    sync();
    EXPECT_EQ(server.count<GetMapNodeListData>(), 3) << "another owner's cell is fetched again";
}

TEST_F(WorldMapTest, TheWorldHasEveryLevelOfPointAndComputerCitiesAndOutlastsARestart) {
    EXPECT_LE(cellDistance(home(), pointOfLevel(1).cell()), 2);
    std::set<int> levels;
    onServer([&](devserver::Context player) {
        const auto& world = devserver::WorldMap::of(player);
        // Looks through the left half of the world, but only in the 40 rows from 280 to 319; all
        // 60 levels must occur there.
        for (int x = 1; x <= kWorldSize / 2; ++x) {
            for (int y = 280; y < 320; ++y) {
                if (const auto point = world.pointAt({x, y})) levels.insert(point->level);
            }
        }
    });
    EXPECT_EQ(levels.size(), 60U);

    const GetMapNodeBlockData homeland{{270, 270}, {330, 330}};
    const MapNodes seen = Peer{*this, server, "visitor"}.call(homeland).reply;
    // Counts the cities whose given member differs from the default value of its type, such as
    // false or zero, so one helper serves flags, numbers and ids.
    const auto citiesWith = [&](auto trait) {
        return std::ranges::count_if(seen.nodes, [&](const NodeInfo& node) {
            return node.player() && node.player()->*trait != std::remove_cvref_t<decltype(node.player()->*trait)>{};
        });
    };
    EXPECT_GT(citiesWith(&NodeInfoPlayer::fighting), 100);
    EXPECT_GT(citiesWith(&NodeInfoPlayer::isProtection), 5);
    EXPECT_GT(citiesWith(&NodeInfoPlayer::showType), 5);
    EXPECT_GT(citiesWith(&NodeInfoPlayer::allianceId), 30);
    EXPECT_GT(citiesWith(&NodeInfoPlayer::militaryRank), 30);

    server.stop();
    server.start();
    Peer visitor{*this, server, "visitor"};
    // Comparing the encoded replies covers every field that is sent, so the computer cities too
    // must be the same after the restart.
    EXPECT_EQ(encode(visitor.call(homeland).reply), encode(seen));
    EXPECT_EQ(visitor.call(GetMapNodeBlockData{{1, 1}, {600, 600}}).state, ReturnCode::UNKNOW_ERROR);
}

TEST_F(WorldMapTest, RelocationMovesTheCityAndItsCostFollowsByPush) {
    // Without the new player's order.
    change([](devserver::Player& player) { player.spendProps(propSid::kRelocation, 1); });
    login();
    const MapCell old = home();
    const MapCell target = freeCell();
    const std::int64_t diamonds = PlayerInstance::get().getDiamond();
    // Puts the old cell into the cache, so that the check after the move proves it was cleared and
    // not just never read.
    fetched(old);
    // The flag allows paying with diamonds: without it, and with no order in the bag, the move is
    // refused.
    EXPECT_EQ(run(WorldMapFlyCommand{target, false}).state, ReturnCode::LACK_OF_ITEMS);
    EXPECT_EQ(run(WorldMapFlyCommand{pointOfLevel(1).cell(), true}).state, ReturnCode::CELL_OCCUPIED);
    EXPECT_EQ(run(WorldMapFlyCommand{{0, 601}, true}).state, ReturnCode::INVALID_TARGET);
    EXPECT_EQ(home(), old);

    EXPECT_EQ(run(WorldMapFlyCommand{target, true}).state, ReturnCode::SUCCESS);
    EXPECT_EQ(home(), target);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), diamonds - GameCfg::COST_FLY_COMMAND);
    EXPECT_EQ(map().getNodeData(old), nullptr);
    EXPECT_EQ(map().getNodeData(target)->player()->playerId, PlayerId{playerId()});

    // With a march out, the move back is tried. The toast with coordinates appears only once, for
    // the first target, so this attempt adds none for the old cell.
    run(SendArmyCommand{pointOfLevel(1), true, squadOf(1, 1)});
    run(WorldMapFlyCommand{old, true});
    EXPECT_EQ(feedback.toasts,
              (Names{Language::get("uc445"), Language::get("uc447", target.x, target.y), Language::get("uc446")}));
    expectMirrorMatchesLogin(*this);
}

TEST_F(WorldMapTest, ARandomRelocationTakesOneOrderEvenWhenTheBagCountsItToo) {
    // Without the new player's order.
    change([](devserver::Player& player) { player.spendProps(propSid::kRandomRelocation, 1); });
    login();
    const MapCell old = home();
    EXPECT_EQ(run(WorldMapFlyRandomCommand{}).state, ReturnCode::LACK_OF_ITEMS);
    // A new login shows the server's own position, so the refusal is proved on both sides.
    login();
    EXPECT_EQ(home(), old);

    change(playerId(), [](const Player& player) { player.grantAndPush({.props = {{propSid::kRandomRelocation, 2}}}); });
    // The callback takes one order out of the bag by itself, while the server's use takes one as
    // well. Of the two granted, one must be left, not none.
    exec(WorldMapFlyRandomCommand{},
         {this, [] { PropsInfoMgr::get().reducePlayerPropByID(propSid::kRandomRelocation, 1); }});
    sync();
    const MapCell landed = home();
    EXPECT_NE(landed, old);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kRandomRelocation), 1);
    login();
    EXPECT_EQ(home(), landed);
}

TEST_F(WorldMapTest, AScoutCostsGoldAndIsFiledAsAReadReport) {
    // Looks the report up in the mailbox by the id in the reply, which proves that the scout's
    // result was filed there.
    const auto scout = [&](const MarchTargetInfo& target) {
        const auto id = run(WorldMapScoutComman{target}).reply.report.id;
        return std::get<ScoutReport>(MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos.at(id));
    };
    const double gold = PlayerInstance::get().getGold();
    const ScoutReport point = scout(pointOfLevel(2));
    EXPECT_EQ(PlayerInstance::get().getGold(), gold - scoutPrice(2));
    // The resource's name is found by number: type 1, for instance, has the key uc235.
    const std::string kind = Language::get(fmt::format("uc{}", 234 + static_cast<int>(point.resourceType)));
    EXPECT_EQ(point.targetName, kind + "Lv2");
    EXPECT_EQ(point.targetName2, kind + " Lv.2");
    EXPECT_GT(point.resourceEfficiency, 0);
    EXPECT_GT(point.fightValue, 0);

    Peer neighbour{*this, server, "neighbour"};
    change(cityOf(neighbour).id, [](const Player& player) { player.city().aircraftBox.defence = squadOf(2, 3); });
    const ScoutReport city = scout(cityOf(neighbour));
    EXPECT_EQ(city.targetName2, neighbour.record.profile.name);
    EXPECT_EQ(city.data.id, cityOf(neighbour).id);
    EXPECT_EQ(city.defendAircrafts, squadOf(2, 3));
    EXPECT_GT(city.robResources->at(1), 0);
    EXPECT_FALSE(MailManager::get().judgeFightMailIsRead());

    // A point of level 40 costs more gold than the player has left.
    EXPECT_EQ(run(WorldMapScoutComman{pointOfLevel(40)}).state, ReturnCode::LACK_OF_RESOURCES);
    EXPECT_EQ(run(WorldMapScoutComman{{home().x, home().y}}).state, ReturnCode::INVALID_TARGET);
    expectMirrorMatchesLogin(*this);
}

TEST_F(WorldMapTest, BookmarksAreLoadedOnceAndAFailedLoadIsTriedAgain) {
    const WorldCollectionInfo mine{{12, 305}, WorldCollectionInfo::kResource, "Mine"};
    WorldCollectionInfo foe{{7, 8}, 0, "Foe"};
    for (const auto& bookmark : {mine, foe}) run(WorldMapAddCollectionCommand{{bookmark}});
    EXPECT_EQ(run(WorldMapAddCollectionCommand{{foe}}).state, ReturnCode::ALREADY_LISTED);

    // A store of its own, which the commands do not update; that is why each change below is made
    // once by command and once on the store.
    WorldCollectionStore store;
    hear(store, WorldCollectionStore::worldMapCollection, "list");
    server.next<WorldMapGetCollection>({.refusal = ReturnCode::OTHER});
    // The refused load raises no event, the second one fetches the list, and the third raises the
    // event from what is held. That makes three calls but two requests.
    for (const Names& expected : {Names{}, {"list"}, {"list"}}) {
        store.initWorldCollection();
        sync();
        EXPECT_EQ(takeHeard(), expected);
    }
    EXPECT_EQ(server.count<WorldMapGetCollection>(), 2);

    foe.resType = WorldCollectionInfo::kHostile;
    run(WorldMapRemoveCollectionCommand{{mine.cell}});
    store.removeWorldCollection(mine.cell);
    EXPECT_EQ(run(WorldMapRemoveCollectionCommand{{mine.cell}}).state, ReturnCode::NOT_FOUND);
    EXPECT_EQ(run(WorldMapModifyCollectionCommand{{{{foe.cell, 0, std::string(1'001, 'x')}}}}).state,
              ReturnCode::BAD_NAME);
    // The list still names the removed bookmark. Changing it must not bring it back, so only the
    // other one is left.
    run(WorldMapModifyCollectionCommand{{{mine, foe}}});
    store.modifyWorldCollection({mine, foe});
    EXPECT_EQ(store.getWorldCollection(), (std::map<MapCell, WorldCollectionInfo>{{foe.cell, foe}}));
    EXPECT_EQ(run(WorldMapGetCollectionCommand{}).reply.bookmarks, store.getWorldCollection());

    // Fills the list with new cells until the store calls itself full. The server must accept each
    // one up to then and refuse the next, so both sides have the same limit.
    for (int x = 1; !store.isWorldCollectionMax(); ++x) {
        ASSERT_EQ(run(WorldMapAddCollectionCommand{{{{x, 1}}}}).state, ReturnCode::SUCCESS);
        store.addWorldCollection({{x, 1}});
    }
    EXPECT_EQ(run(WorldMapAddCollectionCommand{{mine}}).state, ReturnCode::LIST_FULL);
}

}  // namespace
}  // namespace morvask::test
