/*
 * Checks the bytes of activity messages whose layout depends on values inside them, such as a sid,
 * a prize type or a flag. Replies go through decodeAll, which decodes a record and encodes it
 * again, so one hex text tests both directions. Requests are compared with their expected bytes.
 */
#include <gtest/gtest.h>

#include "protocol/activities/dynamic_messages.h"

namespace morvask::protocol {
namespace {

template <class Record>
Record decodeAll(std::string_view hex) {
    ByteArray bytes = ByteArray::fromHex(hex);
    Record record = decode<Record>(bytes);
    // This also catches bytes that decoding left unread, since the record would then encode to
    // something shorter.
    EXPECT_EQ(encode(record).toHex(), bytes.toHex());
    return record;
}

TEST(ActivityMessages, TheChoiceThatIsSentFollowsFromTheSid) {
    // The sid alone varies. For 202 the goodsSid follows (303 is 012f), for 206 the resourceId 5
    // and then a zero byte, for 100 and 101 nothing.
    const std::pair<int, const char*> cases[]{{100, "03 0064"},    {101, "03 0065"},    {202, "03 00ca 012f"},
                                              {103, "03 0067 00"}, {205, "03 00cd 00"}, {206, "03 00ce 05 00"},
                                              {107, "03 006b 00"}, {108, "03 006c 00"}};
    for (const auto& [sid, hex] : cases) {
        const JoinDynamic<Empty> request{{.sid = sid, .goodsSid = 303, .resourceId = 5, .tier = 0}};
        EXPECT_EQ(encodeRequest(request).toHex(), ByteArray::fromHex(hex).toHex()) << sid;
    }
}

TEST(ActivityMessages, APrizesTypeSaysWhatFollows) {
    // The second prize is just the bytes 02 09 and has no award. The first carries the count
    // 0000012c, which is 300, and the third ends with the sid 0009.
    const auto wheel = decodeAll<BigWheelDetail>("03  01 01 02 0000012c  02 09  03 03 00 00000005 0009  00000100");
    ASSERT_EQ(wheel.prizes.size(), 3U);
    EXPECT_EQ(wheel.prizes[0].count, 300);
    EXPECT_TRUE(wheel.prizes[1].awardOf(1).isEmpty());
    EXPECT_EQ(wheel.prizes[2].sid, 9);
    EXPECT_EQ(wheel.costDiamond, 256);
}

TEST(ActivityMessages, OnlyADrawThatIsLeftHasAPrice) {
    EXPECT_EQ(decodeAll<DrawDiamondDetail>("02 01 00000058").needGems, 88);
    // After a zero flag the record ends, with no price to read.
    EXPECT_FALSE(decodeAll<DrawDiamondDetail>("05 00").isLottery);
}

TEST(ActivityMessages, RechargeAndWarTiersHaveOppositeOrders) {
    // The value 0000003c, 60, stands last in a recharge tier and first in a war tier; reading
    // either in the other's order would give 0.
    EXPECT_EQ(decodeAll<RechargeDetail>("00000007 00000005 01 00000000 0000003c").award.at(0).needDiamond, 60);
    EXPECT_EQ(decodeAll<GameOfWarDetail>("00000007 00000005 01 0000003c 00000000").award.at(0).needNum, 60);
}

}  // namespace
}  // namespace morvask::protocol
