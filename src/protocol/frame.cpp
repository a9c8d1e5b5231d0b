/*
 * Turns frames into bytes and cuts a received stream back into frames. Bytes may be appended in
 * pieces of whatever size; next should be called until it returns nothing, since one append can
 * complete several frames.
 */
#include "protocol/frame.h"

namespace morvask::protocol {
namespace {

// Body length 4, channel 2 and request id 4 bytes; the length counts the body alone.
constexpr std::size_t kHeaderSize = 10;

}  // namespace

ByteArray Frame::encode() const {
    ByteArray bytes;
    bytes.writeInt(static_cast<std::int64_t>(body.size()));
    bytes.writeShort(channel);
    bytes.writeInt(requestId);
    bytes.writeBytes(body.bytes());
    return bytes;
}

void FrameReader::append(std::span<const std::uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameReader::next() {
    const std::span<const std::uint8_t> pending{pending_};
    if (pending.size() < kHeaderSize) return std::nullopt;

    ByteArray header{pending.first(kHeaderSize)};
    const std::uint32_t length = header.readUnsignedInt();
    // Tested before waiting for the body, or an absurd length would keep the reader collecting
    // bytes for a frame that may never end.
    if (length > kMaxFrameBody) throw DecodeError{"a frame is longer than the cap"};
    // Nothing has been consumed yet, so the header is read afresh next time. A body of 30 bytes
    // needs 40 pending; at 39 this returns nothing.
    if (pending.size() < kHeaderSize + length) return std::nullopt;

    // Braces evaluate from left to right, which keeps the channel read before the request id.
    Frame frame{header.readUnsignedShort(), header.readUnsignedInt(), ByteArray{pending.subspan(kHeaderSize, length)}};
    pending_.erase(pending_.begin(), pending_.begin() + kHeaderSize + length);
    return frame;
}

}  // namespace morvask::protocol
