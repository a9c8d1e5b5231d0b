/*
 * Encodes and decodes the byte buffer. Multi-byte integers pass through writeNumber() and
 * readNumber(), and floats and string lengths reuse these. Reads advance one shared position
 * through readBytes(), which does the bounds check for them; writes append at the end and leave
 * the position alone.
 */
#include "base/byte_array.h"

#include <fmt/format.h>

#include <bit>
#include <cctype>
#include <charconv>

namespace morvask {

ByteArray ByteArray::fromHex(std::string_view hex) {
    ByteArray result;
    while (!hex.empty()) {
        if (std::isspace(static_cast<unsigned char>(hex.front()))) {
            hex.remove_prefix(1);
            continue;
        }
        std::uint8_t value = 0;
        // from_chars must consume both characters, so a lone last digit or a pair such as 4g is
        // refused, while "0a 1F" gives 10 and 31.
        if (hex.size() < 2 || std::from_chars(hex.data(), hex.data() + 2, value, 16).ptr != hex.data() + 2) {
            throw DecodeError{"not hexadecimal"};
        }
        result.writeByte(value);
        hex.remove_prefix(2);
    }
    return result;
}

std::string ByteArray::toHex() const {
    return fmt::format("{:02x}", fmt::join(bytes_, ""));
}

void ByteArray::writeFloat(float value) {
    writeInt(std::bit_cast<std::uint32_t>(value));
}

void ByteArray::writeString(std::string_view value) {
    writeInt(std::ssize(value));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void ByteArray::writeBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

float ByteArray::readFloat() {
    return std::bit_cast<float>(readUnsignedInt());
}

std::string ByteArray::readString() {
    const auto text = readBytes(readUnsignedInt());
    return {text.begin(), text.end()};
}

std::span<const std::uint8_t> ByteArray::readBytes(std::size_t count) {
    // Comparing with remaining() avoids a sum that could overflow, and a refused read leaves the
    // position where it was.
    if (count > remaining()) {
        throw DecodeError{fmt::format("{} bytes wanted at position {} of {}", count, position_, size())};
    }
    position_ += count;
    return bytes().subspan(position_ - count, count);
}

void ByteArray::setPosition(std::size_t position) {
    if (position > size()) throw DecodeError{fmt::format("position {} of {}", position, size())};
    position_ = position;
}

// Emits the highest byte first: writeShort(258) shifts by 8 for 1, then by 0 for 2.
void ByteArray::writeNumber(std::int64_t value, int width) {
    while (width-- > 0) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * width)));
}

std::uint32_t ByteArray::readNumber(std::size_t width) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : readBytes(width)) value = value << 8 | byte;
    return value;
}

}  // namespace morvask
