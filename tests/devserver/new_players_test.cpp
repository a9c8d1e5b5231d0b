#include "devserver/seeds.h"

#include <gmock/gmock.h>

#include "protocol/login/login.h"
#include "protocol/mail/mail_messages.h"
#include "support/game_test.h"

namespace morvask {
namespace {

using namespace devserver;

struct ServerNewPlayers : testing::Test, test::GameRig {
    /// The login record of a guest on that device.
    protocol::PlayerRecord guestOf(const std::string& device) { return test::Peer{*this, server, device}.record; }
};

TEST_F(ServerNewPlayers, ATestsPlayersBeginPastTheGuideUnlessItAsksForAStepOfIt) {
    EXPECT_EQ(guestOf("first").profile.guideIndex, kGuideOver);
    server.newPlayersMeetTheGuide();
    EXPECT_EQ(guestOf("second").profile.guideIndex, kFirstGuideStep);
    EXPECT_EQ(guestOf("first").profile.guideIndex, kGuideOver);
    server.newPlayersMeetTheGuide(7);
    EXPECT_EQ(guestOf("third").profile.guideIndex, 7);
}

TEST_F(ServerNewPlayers, ABuiltUpServerMakesEachNewHumanTheFullPlayerAndLeavesOlderOnesAsTheyWere) {
    guestOf("old");
    server->newPlayers.areBuiltUp = true;
    server.newPlayersMeetTheGuide();
    const protocol::PlayerRecord full = guestOf("new");
    EXPECT_EQ(full.profile.level, 38);
    EXPECT_EQ(full.profile.guideIndex, kGuideOver);
    EXPECT_EQ(full.city.buildingsInfo.infos.at(fixedBldLocation::planeTwo).level, 15);
    EXPECT_FALSE(full.city.buildingsInfo.infos.contains(kUnbuiltPlot));
    EXPECT_EQ(full.city.aircraftBox.idle.of(20), 3'000);

    EXPECT_EQ(guestOf("old").profile.level, 1);
    test::Peer named{*this, server};
    ByteArray record = named.call(protocol::Login{"ann", "secret"}).reply.record.player;
    EXPECT_EQ(protocol::decode<protocol::PlayerRecord>(record).profile.level, 38);
}

TEST_F(ServerNewPlayers, TheFullPlayersReportsAreNewerTheHigherTheirIds) {
    server->newPlayers.areBuiltUp = true;
    test::Peer full{*this, server, "full"};
    // Highest id first, as the mailbox lists them.
    const protocol::MailPage page = full.call(protocol::GetMailList{}).reply.of(MailBoxIndex::Reports).page;
    ASSERT_GT(page.headers.size(), 1U);
    for (std::size_t k = 1; k < page.headers.size(); ++k)
        EXPECT_GT(protocol::baseOf(page.headers[k - 1]).time, protocol::baseOf(page.headers[k]).time) << k;
}

}  // namespace
}  // namespace morvask
