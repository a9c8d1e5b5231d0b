#include <gmock/gmock.h>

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
    std::size_t handled = whole.size();
    for (const auto& [first, last] : {std::pair{1000, 1051}, {2000, 2005}}) {
        for (int kind = first; kind <= last; ++kind) {
            if (whole.contains(static_cast<PushKind>(kind))) continue;
            push(fmt::format("{:04x}", kind));
            const bool isHandled = log.contains(fmt::format("push {} dropped", kind));
            EXPECT_NE(isHandled, log.contains(fmt::format("push {} is not handled", kind))) << kind;
            handled += isHandled;
        }
    }
    EXPECT_EQ(handled, 40U);

    push("");
    push("03ed 65000000 00000001 00000002");  // two of the five resources
    EXPECT_THAT(before.differencesTo(test::Mirror::take(), {}), testing::IsEmpty());

    push("03e8 00000007");
    EXPECT_THAT(before.differencesTo(test::Mirror::take(), {}), testing::ElementsAre(testing::StartsWith("diamonds")));
}

}  // namespace
}  // namespace morvask
