/*
 * Checks what a new player is given: its step in the guide, the built-up state with buildings,
 * orders, reports and tasks, and a home at a set distance from other cities. A test changes the
 * server's settings and then logs in a device it has not used before, because the settings act
 * when a player is made and leave existing players alone. The results are read from the login
 * record and from later requests. Where seeding is tested by itself, it runs inside the server as
 * that player, and a new peer then logs in to see the outcome.
 */
#include "devserver/seeds.h"

#include <gmock/gmock.h>

#include "devserver/login/account.h"
#include "devserver/tasks/stored_achievements.h"
#include "devserver/world/world_map.h"
#include "protocol/alliance/alliance_messages.h"
#include "protocol/login/login.h"
#include "protocol/mail/mail_messages.h"
#include "protocol/production/production_messages.h"
#include "protocol/world/bookmark_messages.h"
#include "rules/alliance/alliance_tables.h"
#include "rules/player/vip_table.h"
#include "rules/research/research_table.h"
#include "support/game_test.h"

namespace morvask {
namespace {

using namespace devserver;

// A guest's peer lives only for the call and just its record is kept. The same device name leads
// back to the same player, so a test can look at one again later.
struct ServerNewPlayers : testing::Test, test::GameRig {
    /// The login record of a guest on that device.
    protocol::PlayerRecord guestOf(const std::string& device) { return test::Peer{*this, server, device}.record; }
};

TEST_F(ServerNewPlayers, ATestsPlayersBeginPastTheGuideUnlessItAsksForAStepOfIt) {
    EXPECT_EQ(guestOf("first").profile.guideIndex, kGuideOver);
    server.newPlayersMeetTheGuide();
    EXPECT_EQ(guestOf("second").profile.guideIndex, kFirstGuideStep);
    // The setting has changed since this player was made, yet its own step stays where it was.
    EXPECT_EQ(guestOf("first").profile.guideIndex, kGuideOver);
    server.newPlayersMeetTheGuide(7);
    EXPECT_EQ(guestOf("third").profile.guideIndex, 7);
}

TEST_F(ServerNewPlayers, ABuiltUpServerMakesEachNewHumanTheFullPlayerAndLeavesOlderOnesAsTheyWere) {
    // This player has to exist before the switch below is set, so that the test can show it keeps
    // its level.
    guestOf("old");
    server->newPlayers.areBuiltUp = true;
    // Both settings are on from here. Being built up wins, and the full player still begins past
    // the guide.
    server.newPlayersMeetTheGuide();
    const protocol::PlayerRecord full = guestOf("new");
    EXPECT_EQ(full.profile.level, 38);
    EXPECT_EQ(full.profile.guideIndex, kGuideOver);
    EXPECT_EQ(full.city.buildingsInfo.infos.at(fixedBldLocation::planeTwo).level, 15);
    EXPECT_FALSE(full.city.buildingsInfo.infos.contains(kUnbuiltPlot));
    EXPECT_EQ(full.city.aircraftBox.idle.of(1), 3'000);

    EXPECT_EQ(guestOf("old").profile.level, 1);
    // No device is named here, so the login with an account name is what makes the player. It gets
    // the same level as a guest.
    test::Peer named{*this, server};
    ByteArray record = named.call(protocol::Login{"ann", "secret"}).reply.record.player;
    EXPECT_EQ(protocol::decode<protocol::PlayerRecord>(record).profile.level, 38);
}

TEST_F(ServerNewPlayers, TheFullPlayersBuildingsStandWhereTheServerWouldLetThemBeBuilt) {
    server->newPlayers.areBuiltUp = true;
    const protocol::PlayerRecord full = guestOf("full");
    const BuildingInfos& buildings = full.city.buildingsInfo.infos;
    // The command centre's level bounds the other buildings and decides which locations are open.
    const int centre = levelAt(buildings, fixedBldLocation::center);
    for (const auto& [location, building] : buildings) {
        EXPECT_TRUE(mayBuildAt(location, building.sid, centre, full.profile.level))
            << "kind " << static_cast<int>(building.sid) << " at " << location;
        if (building.sid != BuildingKind::CommandCentre) {
            EXPECT_LE(building.level, centre) << "at " << location;
        }
    }
    // And the outside area is as full as the rules allow.
    for (int slot = kFirstPlantSlot; slot <= kLastPlantSlot; ++slot) {
        // Slots that are still closed at these levels may be empty, and so may the one plot that
        // the full player keeps unbuilt on purpose.
        if (slot != kUnbuiltPlot && isLocationOpen(slot, centre, full.profile.level)) {
            EXPECT_TRUE(buildings.contains(slot)) << "the open slot " << slot << " is empty";
        }
    }
    EXPECT_GT(highestLevelOf(buildings, BuildingKind::TitaniumPlant), 0);
}

TEST_F(ServerNewPlayers, RunningOrdersFillTheBestHangarAndTheModifyFactoryForLongAndLeaveTheOtherHangarFree) {
    server->newPlayers.areBuiltUp = true;
    const protocol::PlayerRecord before = guestOf("full");
    EXPECT_TRUE(before.city.aircraftProduceQueue.list.empty()) << "no part of the built-up player";
    // The orders are added to a player that already exists. The record fetched before is a copy
    // without them, so a new peer logs in below to get one that has them.
    server.as(before.profile.id.number(), [](Context player) { seedRunningOrders(Player{player}); });
    test::Peer full{*this, server, "full"};
    const BuildingInfos& buildings = full.record.city.buildingsInfo.infos;
    const auto idAt = [&](int location) { return buildings.at(location).id; };
    // An order names its building by id and not by location, so the location is translated before
    // the orders are counted.
    const auto ordersAt = [&](int location) {
        return std::ranges::count(full.record.city.aircraftProduceQueue.list, idAt(location),
                                  [](const auto& entry) { return entry.second.bid; });
    };
    const int perBuilding = vipRow(full.record.profile.vipLevel).produceQueueCount;
    // The VIP level sets how many orders a building takes. With only one, a full queue would say
    // little about the seeding.
    ASSERT_GT(perBuilding, 1);
    EXPECT_EQ(ordersAt(fixedBldLocation::planeTwo), perBuilding);
    EXPECT_EQ(ordersAt(fixedBldLocation::make), perBuilding);
    EXPECT_EQ(ordersAt(fixedBldLocation::planeOne), 0);

    const auto order = [&](int location, int sid) {
        return full.call(protocol::Recruit{{.sid = sid, .buildingId = idAt(location), .count = 1}});
    };
    EXPECT_EQ(order(fixedBldLocation::planeTwo, 1).state, ReturnCode::QUEUE_FULL) << "the seed keeps to the rules";
    // The same order that was refused in the full hangar goes through in the other one, which
    // shows that the hangar and not the player is the limit.
    const auto started = order(fixedBldLocation::planeOne, 1);
    ASSERT_EQ(started.state, ReturnCode::SUCCESS);
    // The order just started is for a single aircraft and serves as the measure: a seeded one must
    // end at least 1200 seconds after it.
    for (const auto& [queueId, seeded] : full.record.city.aircraftProduceQueue.list)
        EXPECT_GE(seeded.endTimeSec, started.reply.endTimeSec + 20 * 60) << "order " << queueId << " lasts a while";
}

TEST_F(ServerNewPlayers, TheFullPlayersReportsAreNewerTheHigherTheirIds) {
    server->newPlayers.areBuiltUp = true;
    test::Peer full{*this, server, "full"};
    // Highest id first, as the mailbox lists them.
    const protocol::MailPage page = full.call(protocol::GetMailList{}).reply.of(MailBoxIndex::Reports).page;
    ASSERT_GT(page.headers.size(), 1U);
    // Each letter is compared with the one listed before it, so times must fall strictly down the
    // page and two equal times fail. A single letter would leave nothing to compare, hence the
    // assertion above.
    for (std::size_t k = 1; k < page.headers.size(); ++k)
        EXPECT_GT(protocol::baseOf(page.headers[k - 1]).time, protocol::baseOf(page.headers[k]).time) << k;
}

TEST_F(ServerNewPlayers, TheFullPlayerReadsItsWorldInItsLanguageAndHasPlayedItsEarlyTasks) {
    const protocol::PlayerRecord guest = guestOf("reader");
    server.as(guest.profile.id.number(), [](Context player) {
        // The language has to be set before the seeding, which writes letters and declarations in
        // it. That is why the guest starts as a plain player and is filled here, and not by the
        // built-up setting.
        player.state<Account>().languageId = kTraditionalChinese;
        seedFullPlayer(Player{player});
        const Player stored{player};
        const StoredAchievements achieved{stored};
        const auto& finished = Player{player}.record().task.finished;
        int open = 0;
        for (const TaskRow& row : TaskData) {
            // Tasks that are not open yet, and those in the MAXNPC range, do not count as goals.
            if (!tasks::isOpen(finished, row) || taskRange::MAXNPC.contains(row.sid)) continue;
            ++open;
            // An open task whose condition is already met would greet the player as an unclaimed
            // reward.
            EXPECT_FALSE(achieved.meets(row.initCondition)) << "task " << row.sid << " is met and left unclaimed";
        }
        EXPECT_GT(open, 0) << "goals are left";

        // Researches raised as the rules allow: below the reputation's level at each start, and opened by the
        // research centre.
        const int reputation = stored.profile().reputationLevel;
        const int centre = levelAt(stored.buildings(), fixedBldLocation::study);
        int raised = 0;
        for (const auto& [sid, level] : stored.city().technologiesInfo.infos.levels) {
            // Equal is allowed: with a reputation of 5 the last start is from level 4 and ends at
            // 5.
            EXPECT_LE(level, reputation) << "research " << sid;
            // Level 0 was never started, so the research centre need not have opened it.
            if (level > 0) {
                EXPECT_GE(centre, Science_research_temp.at(sid).hostLevelNeed) << "research " << sid;
            }
            raised += level > 0;
        }
        EXPECT_GE(raised, 3) << "the research list shows levels";
    });
    // This login comes after the seeding, so its record and mailbox hold what was written above.
    test::Peer reader{*this, server, "reader"};
    const auto letters = reader.call(protocol::GetMailList{}).reply.of(MailBoxIndex::Common).page.headers;
    const auto isFromHeadquarters = [](const protocol::MailHeader& header) {
        return std::get<protocol::CommonAndSendMailInfo>(header).sourceName == "指揮部";
    };
    EXPECT_TRUE(std::ranges::any_of(letters, isFromHeadquarters)) << "the system writes in the player's language";
    const auto invitations = reader.call(protocol::GetAllianceInviteList{}).reply.rows;
    EXPECT_EQ(invitations.size(), 3U);
    // The computer alliances that invite it write their declarations in its language too.
    for (const protocol::AllianceInvitation& invitation : invitations) {
        const std::string dec = reader.call(protocol::GetAllianceMoreDetail{invitation.id}).reply.dec;
        EXPECT_FALSE(dec.empty()) << invitation.name;
        // The text is read byte by byte as unsigned char, because isalpha must not be given a
        // negative value. In the plain C locale the bytes of Chinese characters are no letters, so
        // only Latin ones are found.
        EXPECT_TRUE(std::ranges::none_of(dec, [](unsigned char c) { return std::isalpha(c); }))
            << invitation.name << ": " << dec;
    }
    const auto& sciences = reader.record.alliance.scienceList.levels;
    // The entry under kLevel is passed over, so some other science must have risen above zero.
    EXPECT_TRUE(std::ranges::any_of(sciences, [](const auto& science) {
        return science.first != allianceScience::kLevel && science.second > 0;
    })) << "members have donated";
}

TEST_F(ServerNewPlayers, AServerToldToKeepNewHomesApartFoundsEachHumansCityThatFarFromEveryOtherAndTheFullPlayerThere) {
    constexpr int kApart = 6;
    // Distance is the larger of the two axis differences: from a home at (10, 10) a city at (13,
    // 16) is 6 away, which is just enough for kApart. The search starts at the size of the world,
    // so a nearer city replaces it.
    const auto distanceToNearest = [&](const protocol::PlayerRecord& guest) {
        const MapCell home{guest.city.worldPositionX, guest.city.worldPositionY};
        int nearest = kWorldSize;
        server.as(0, [&](Context world) {
            EXPECT_EQ(WorldMap::of(world).ownerAt(home), guest.profile.id.number()) << "the map holds the city there";
            for (const auto& [cell, owner] : WorldMap::of(world).cities) {
                // The map also lists the player's own city, which would make every distance 0.
                if (owner != guest.profile.id.number())
                    nearest = std::min(nearest, std::max(std::abs(cell.x - home.x), std::abs(cell.y - home.y)));
            }
        });
        return nearest;
    };
    // Computer cities stand close together near the middle, where the server founds a new player too.
    std::vector<int> nearestBefore;
    for (const std::string device : {"near1", "near2", "near3"})
        nearestBefore.push_back(distanceToNearest(guestOf(device)));
    // This shows that homes do come closer when nothing is set. Otherwise the checks below could
    // pass without the setting doing anything.
    EXPECT_LT(std::ranges::min(nearestBefore), kApart) << "without the setting a home lies closer to another";

    server->newPlayers.homeApart = kApart;
    server->newPlayers.areBuiltUp = true;
    // The device names are new, since a known device would bring back a player whose home was
    // chosen under the old settings.
    for (const std::string device : {"apart1", "apart2", "apart3"}) {
        const protocol::PlayerRecord guest = guestOf(device);
        EXPECT_GE(distanceToNearest(guest), kApart) << device;
        // The full player's bookmarks were looked up around the home that it keeps.
        const auto marks = test::Peer{*this, server, device}.call(protocol::WorldMapGetCollection{}).reply.bookmarks;
        EXPECT_FALSE(marks.empty()) << device;
        for (const auto& [cell, mark] : marks) {
            // Had the home been moved after the bookmarks were looked up, they would lie around
            // the place it left, and could be more than 10 cells away.
            EXPECT_LE(
                std::max(std::abs(cell.x - guest.city.worldPositionX), std::abs(cell.y - guest.city.worldPositionY)),
                10)
                << device;
        }
    }
}

}  // namespace
}  // namespace morvask
