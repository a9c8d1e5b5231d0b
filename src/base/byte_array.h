#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvask {

/// Bytes that are not what they claim to be: cut short, or holding an impossible value.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The protocol's byte buffer. Numbers are big-endian, a boolean is one byte, a float is IEEE 754 binary32, and a
/// string is a 32-bit byte count and UTF-8. Writers append and keep a number's low bits, whatever its sign.
/// A read past the end throws DecodeError.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : bytes_{std::move(bytes)} {}
    explicit ByteArray(std::span<const std::uint8_t> bytes) : bytes_{bytes.begin(), bytes.end()} {}

    /// White space between the digits is skipped.
    static ByteArray fromHex(std::string_view hex);
    std::string toHex() const;

    void writeByte(std::int64_t value) { writeNumber(value, 1); }
    void writeShort(std::int64_t value) { writeNumber(value, 2); }
    void writeInt(std::int64_t value) { writeNumber(value, 4); }
    void writeBoolean(bool value) { writeByte(value); }
    void writeFloat(float value);
    void writeString(std::string_view value);
    void writeBytes(std::span<const std::uint8_t> bytes);

    std::int8_t readByte() { return static_cast<std::int8_t>(readNumber(1)); }
    std::uint8_t readUnsignedByte() { return static_cast<std::uint8_t>(readNumber(1)); }
    std::int16_t readShort() { return static_cast<std::int16_t>(readNumber(2)); }
    std::uint16_t readUnsignedShort() { return static_cast<std::uint16_t>(readNumber(2)); }
    std::int32_t readInt() { return static_cast<std::int32_t>(readNumber(4)); }
    std::uint32_t readUnsignedInt() { return readNumber(4); }
    bool readBoolean() { return readNumber(1) != 0; }
    float readFloat();
    std::string readString();
    /// Valid until the next write.
    std::span<const std::uint8_t> readBytes(std::size_t count);

    std::size_t getPosition() const { return position_; }
    void setPosition(std::size_t position);
    std::size_t remaining() const { return bytes_.size() - position_; }
    std::size_t size() const { return bytes_.size(); }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    bool operator==(const ByteArray& other) const { return bytes_ == other.bytes_; }

private:
    void writeNumber(std::int64_t value, int width);
    std::uint32_t readNumber(std::size_t width);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace morvask
