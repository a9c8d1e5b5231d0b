/*
 * Tests Wire through a record whose single fields method serves both directions: encode writes the
 * values it is shown and decode fills them in. The tests compare both directions with fixed bytes,
 * cut those bytes short, and claim huge counts. The concepts at the end check while compiling
 * which field types a width accepts.
 */
#include "protocol/wire.h"

#include <gtest/gtest.h>

namespace morvask::protocol {
namespace {

struct Sample {
    int small = 0;
    int negative = 0;
    std::int64_t large = 0;
    bool flag = false;
    std::string text;
    std::vector<int> ids;

    void fields(Wire& wire) {
        wire.u8(small);
        wire.s16(negative);
        wire.u32(large);
        wire.boolean(flag);
        wire.str(text);
        // The element is taken by reference so that decoding can store into it.
        wire.list(Count::u32, ids, [&](int& id) { wire.u16(id); });
    }
    bool operator==(const Sample&) const = default;
};

const Sample kSample{200, -2, 4000000000, true, "aé", {1, 258}};
// The text's length counts bytes: "aé" is 61 c3 a9 in UTF-8, so 3 and not 2.
constexpr std::string_view kBytes = "c8 fffe ee6b2800 01 00000003 61c3a9 00000002 0001 0102";

TEST(Wire, OneFieldListReadsAndWrites) {
    ByteArray bytes = ByteArray::fromHex(kBytes);
    EXPECT_EQ(encode(kSample).toHex(), bytes.toHex());
    EXPECT_EQ(decode<Sample>(bytes), kSample);
}

TEST(Wire, EveryCutIsADecodeError) {
    const ByteArray whole = ByteArray::fromHex(kBytes);
    // The 23 bytes are cut at 0 to 22, so the input runs out in each field in turn; the full
    // length is left out because it decodes.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        ByteArray cut{whole.bytes().first(size)};
        EXPECT_THROW(decode<Sample>(cut), DecodeError) << size;
    }
}

TEST(Wire, AbsurdCountsAllocateNothing) {
    // The first input claims ffffffff bytes of text, the second as many ids after an empty text,
    // and neither has a byte left to back the claim.
    for (const char* hex : {"00 0000 00000000 00 ffffffff", "00 0000 00000000 00 00000000 ffffffff"}) {
        ByteArray bytes = ByteArray::fromHex(hex);
        EXPECT_THROW(decode<Sample>(bytes), DecodeError);
    }
}

template <class T>
concept WiresAsU8 = requires(Wire& wire, T& value) {
    wire.u8(value);
};
template <class T>
concept WiresAsS8 = requires(Wire& wire, T& value) {
    wire.s8(value);
};
template <class T>
concept WiresAsU16 = requires(Wire& wire, T& value) {
    wire.u16(value);
};
template <class T>
concept WiresAsU32 = requires(Wire& wire, T& value) {
    wire.u32(value);
};
template <class T>
concept WiresAsS32 = requires(Wire& wire, T& value) {
    wire.s32(value);
};

enum class Small : std::uint8_t {};
enum class Signed : int {};

TEST(Wire, AWidthRefusesAFieldThatCannotHoldItsNumbers) {
    // An int would read a u32 above 2^31 back negative; an unsigned field would read a negative s32 as a large one.
    static_assert(WiresAsU32<std::int64_t> && WiresAsU32<std::uint32_t> && WiresAsU32<double>);
    // A float has 24 bits of precision and would turn 16777217 into 16777216, while a double holds
    // each u32 exactly.
    static_assert(!WiresAsU32<int> && !WiresAsU32<std::uint16_t> && !WiresAsU32<float> && !WiresAsU32<Signed>);
    static_assert(WiresAsS32<int> && WiresAsS32<std::int64_t> && WiresAsS32<Signed>);
    static_assert(!WiresAsS32<std::uint32_t> && !WiresAsS32<std::uint64_t>);
    static_assert(WiresAsU16<int> && WiresAsU16<std::uint16_t> && !WiresAsU16<std::int16_t>);
    static_assert(WiresAsU8<Small> && !WiresAsU8<std::int8_t> && !WiresAsU8<bool> && !WiresAsS8<Small>);
}

}  // namespace
}  // namespace morvask::protocol
