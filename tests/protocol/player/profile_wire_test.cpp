/*
 * Pins the exact bytes of two player requests and of the gift-code reply. Requests go through
 * encodeRequest and are compared as hex; replies start as hex and go through decodeAnswer, which
 * is given the request and moves the buffer on as it reads.
 */
#include <gmock/gmock.h>

#include "protocol/player/profile_messages.h"

namespace morvask::protocol {
namespace {

TEST(ProfileWire, TheCommanderNameAndTheGiftCodeAsTheServerReadsThem) {
    const ByteArray named = encodeRequest(ChangePlayerName{.playerName = "Ace", .photoId = 2});
    EXPECT_EQ(named.toHex(), ByteArray::fromHex("01 00000003 416365 02").toHex());
    EXPECT_EQ(static_cast<int>(ChangePlayerName::kOperation.channel), 1106);

    const ByteArray code = encodeRequest(ExchangeGiftCode{.code = " a1"});
    // The leading space is sent as 20 and counts in the length 3, so the code goes out untrimmed.
    EXPECT_EQ(code.toHex(), ByteArray::fromHex("01 00000003 206131").toHex());
    EXPECT_EQ(static_cast<int>(ExchangeGiftCode::kOperation.channel), 1122);
}

TEST(ProfileWire, AGiftCodeRepliesWithItsAward) {
    // The mask holds diamonds (bit 2) and items (bit 8); the items are counted in numbers, two for each.
    ByteArray bytes = ByteArray::fromHex("00 00000104 0000012c 02 000000c8 00000003");
    const auto answer = decodeAnswer(ExchangeGiftCode{}, bytes);
    EXPECT_EQ(bytes.remaining(), 0U);
    EXPECT_EQ(answer.state, ReturnCode::SUCCESS);
    EXPECT_EQ(answer.reply, (AwardData{.gems = 300, .props = {{200, 3}}}));

    // A refusal is the state byte alone, with no award after it.
    ByteArray refusal = ByteArray::fromHex("32");
    EXPECT_EQ(decodeAnswer(ExchangeGiftCode{}, refusal).state, ReturnCode::BAD_GIFT_CODE);
}

}  // namespace
}  // namespace morvask::protocol
