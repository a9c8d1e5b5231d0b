/*
 * Implements the parts of `Wire` that need no template. Wider and richer types are built from the
 * narrow ones, and `read` and `write` pass each number to the byte array at its width. Members are
 * assigned only while reading, which keeps a written record unchanged.
 */
#include "protocol/wire.h"

#include <bit>

namespace morvask::protocol {

void Wire::s64(std::int64_t& value) {
    // The high half goes first and carries the sign: -2 splits into -1 and 0xfffffffe, and joining
    // them gives -2 again.
    auto high = static_cast<std::int32_t>(value >> 32);
    auto low = static_cast<std::uint32_t>(value);
    s32(high);
    u32(low);
    if (isReading_) value = std::int64_t{high} << 32 | low;
}

void Wire::f64(double& value) {
    auto bits = std::bit_cast<std::int64_t>(value);
    s64(bits);
    if (isReading_) value = std::bit_cast<double>(bits);
}

void Wire::boolean(bool& value) {
    auto byte = static_cast<std::uint8_t>(value);
    u8(byte);
    // Any byte but 0 reads as true.
    if (isReading_) value = byte != 0;
}

void Wire::str(std::string& value) {
    if (isReading_) {
        value = bytes_.readString();
    } else {
        bytes_.writeString(value);
    }
}

void Wire::require(bool isValid, const char* what) const {
    if (isReading_ && !isValid) throw DecodeError{what};
}

std::int64_t Wire::read(Width width) {
    switch (width) {
        case Width::u8: return bytes_.readUnsignedByte();
        case Width::s8: return bytes_.readByte();
        case Width::u16: return bytes_.readUnsignedShort();
        case Width::s16: return bytes_.readShort();
        case Width::u32: return bytes_.readUnsignedInt();
        case Width::s32: break;
    }
    return bytes_.readInt();
}

void Wire::write(std::int64_t value, Width width) {
    switch (width) {
        case Width::u8:
        // Signed and unsigned share a call because their bits are the same; only `read` has to
        // tell them apart.
        case Width::s8: return bytes_.writeByte(value);
        case Width::u16:
        case Width::s16: return bytes_.writeShort(value);
        case Width::u32:
        case Width::s32: return bytes_.writeInt(value);
    }
}

std::size_t Wire::count(Count width, std::size_t size) {
    const auto [numberWidth, largest] = width == Count::u8    ? std::pair{Width::u8, 0xffU}
                                        : width == Count::u16 ? std::pair{Width::u16, 0xffffU}
                                                              : std::pair{Width::u32, 0xffffffffU};
    // Thrown before the count is written, for example for 256 items under a u8 count.
    if (!isReading_ && size > largest) throw std::length_error{"a list is longer than its count can say"};
    number(size, numberWidth);
    // Relies on each item taking at least one byte: a count of 5 with 3 bytes left is refused.
    require(size <= bytes_.remaining(), "a list's count exceeds the bytes that are left");
    return size;
}

}  // namespace morvask::protocol
