/*
 * Feeds raw push messages, written as hex, through the server to the logged-in client and compares
 * the models afterwards. The first two bytes are the kind and the rest is its body, so these tests
 * pin the byte layout independently of the encoder.
 */
#include <gmock/gmock.h>

#include "game/player/user_info.h"
#include "game/states/daily_states.h"
#include "services/game_utils.h"
#include "support/mirror.h"

namespace morvask {
namespace {

using protocol::PushKind;

struct Pushes : test::GameTest {
    void push(const std::string& hex) {
        server.pushBytes(playerId(), ByteArray::fromHex(hex));
        sync();
    }
};

TEST_F(Pushes, FortyKindsAreHandledAndOneThatIsShortOrUnknownChangesNothing) {
    log.expectError("dropped");
    const test::Mirror before = test::Mirror::take();
    // These two have no body that could be short.
    const std::set whole{PushKind::REPEAT_LOGIN, PushKind::REFRESH_DAILY_DATA};
    // Starts at 2 for the kinds the loop skips; the others count when their missing body gets them
    // dropped.
    std::size_t handled = whole.size();
    for (const auto& [first, last] : {std::pair{1000, 1051}, {2000, 2005}}) {
        for (int kind = first; kind <= last; ++kind) {
            if (whole.contains(static_cast<PushKind>(kind))) continue;
            // Only the kind, with no body: 1000 becomes 03e8.
            push(fmt::format("{:04x}", kind));
            const bool isHandled = log.contains(fmt::format("push {} dropped", kind));
            // Exactly one of the two log lines must appear for a kind, never both or neither.
            EXPECT_NE(isHandled, log.contains(fmt::format("push {} is not handled", kind))) << kind;
            handled += isHandled;
        }
    }
    EXPECT_EQ(handled, 40U);

    push("");
    push("03ed 65000000 00000001 00000002");  // two of the five resources
    EXPECT_THAT(before.differencesTo(test::Mirror::take(), {}), testing::IsEmpty());

    // A complete push does show up in the mirror, so the empty difference above means something.
    push("03e8 00000007");
    EXPECT_THAT(before.differencesTo(test::Mirror::take(), {}), testing::ElementsAre(testing::StartsWith("diamonds")));
}

TEST_F(Pushes, ThePlayersOwnArriveFromBytesWrittenByHand) {
    const UserInfo& user = UserInfo::get();
    GameUtils::setTimeZoneOffset(0x100);

    push("03ef 00000009");
    EXPECT_EQ(user.skillPoint, 9);
    push("03f0 23 70000000");
    EXPECT_EQ(user.pvePoint, 35) << "above the limit of recovery";
    // The server's 0x70000000 is shifted by the time zone offset of 0x100 set above.
    EXPECT_EQ(user.pveRecoverSec, 0x70000100);
    push("03f4 00000000 00000005");
    EXPECT_EQ(std::tuple(user.level, user.exp), std::tuple(1, 5)) << "level 0 is refused";
    push("03f8 02 00000001");
    EXPECT_EQ(std::tuple(user.vipLevel, user.vipPoint), std::tuple(2, 1));
    // The honor is read as signed: fffffffe is -2.
    for (const char* hex : {"0417 fffffffe", "0418 00000003", "0419 04"}) push(hex);
    EXPECT_EQ(std::tuple(user.city.honor, user.city.revenge, user.city.militaryRank), std::tuple(-2, 3, 4));

    const auto energyBought = [] { return DailyStates::get().getList().get(protocol::DailyKey::PVE_POINT_BUY_COUNT); };
    push("03ec 0002 0002 00000006");
    EXPECT_EQ(energyBought(), 6);
    push("0414");
    EXPECT_EQ(energyBought(), 0);
}

}  // namespace
}  // namespace morvask
