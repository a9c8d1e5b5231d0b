/*
 * Pins down the byte layout that `ByteArray` reads and writes: big-endian numbers, and strings
 * behind a four-byte length. Reads advance one shared position, which the tests set back to read
 * the same bytes in another way.
 */
#include "base/byte_array.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvask {
namespace {

TEST(ByteArray, ReadsEachWidthSignedAndUnsignedFromBigEndianBytes) {
    ByteArray bytes = ByteArray::fromHex("ff 8001 80000001 7f");
    EXPECT_EQ(bytes.readByte(), -1);
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readUnsignedByte(), 255);
    // 0x8001 is 32769 unsigned, and 32769 - 65536 = -32767 signed.
    EXPECT_EQ(bytes.readShort(), -32767);
    bytes.setPosition(1);
    EXPECT_EQ(bytes.readUnsignedShort(), 0x8001);
    const std::size_t start = bytes.getPosition();
    EXPECT_EQ(bytes.readInt(), std::numeric_limits<std::int32_t>::min() + 1);
    bytes.setPosition(start);
    EXPECT_EQ(bytes.readUnsignedInt(), 0x80000001U);
    EXPECT_TRUE(bytes.readBoolean());
    EXPECT_EQ(bytes.remaining(), 0U);
}

TEST(ByteArray, WritersKeepTheLowBitsAndReadBackWhatTheyWrote) {
    ByteArray bytes;
    bytes.writeByte(-2);
    // 300 is 0x12c; the low byte 0x2c stays and reads back as 44.
    bytes.writeByte(300);
    bytes.writeShort(-1);
    // Too large for a signed 32-bit number, but its bits, ee6b2800, survive and read back
    // unsigned.
    bytes.writeInt(4000000000);
    bytes.writeBoolean(false);
    bytes.writeFloat(-0.75F);
    bytes.writeString("空军");
    bytes.writeString("");
    EXPECT_EQ(bytes.toHex(), "fe2cffffee6b280000bf40000000000006e7a9bae5869b00000000");

    EXPECT_EQ(bytes.readByte(), -2);
    EXPECT_EQ(bytes.readUnsignedByte(), 44);
    EXPECT_EQ(bytes.readShort(), -1);
    EXPECT_EQ(bytes.readUnsignedInt(), 4000000000U);
    EXPECT_FALSE(bytes.readBoolean());
    EXPECT_EQ(bytes.readFloat(), -0.75F);
    EXPECT_EQ(bytes.readString(), "空军");
    EXPECT_EQ(bytes.readString(), "");
}

TEST(ByteArray, AReadPastTheEndThrowsAndMovesNothing) {
    // The length says 5 while two bytes follow it, so the string cannot be read.
    ByteArray bytes = ByteArray::fromHex("0000 0005 6162");
    EXPECT_THROW(bytes.readString(), DecodeError);
    bytes.setPosition(4);
    EXPECT_THROW(bytes.readInt(), DecodeError);
    EXPECT_EQ(bytes.getPosition(), 4U);
    EXPECT_EQ(bytes.readShort(), 0x6162);
    EXPECT_THROW(bytes.readByte(), DecodeError);
    // Six bytes are held, so 7 lies beyond even the end position.
    EXPECT_THROW(bytes.setPosition(7), DecodeError);
    EXPECT_THROW(ByteArray::fromHex("abc"), DecodeError);
}

}  // namespace
}  // namespace morvask
