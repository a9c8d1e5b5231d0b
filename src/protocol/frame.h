#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/byte_array.h"

namespace morvask::protocol {

inline constexpr std::uint32_t kMaxFrameBody = 1 << 20;

/// One message inside the TLS stream: u32 body length, u16 channel, u32 request id (0 for a push), body.
struct Frame {
    int channel = 0;
    std::uint32_t requestId = 0;
    ByteArray body;

    ByteArray encode() const;
};

/// Cuts a byte stream into frames.
class FrameReader {
public:
    void append(std::span<const std::uint8_t> bytes);

    /// The next whole frame, if it has arrived. Throws DecodeError on a length above the cap: the stream is then lost.
    std::optional<Frame> next();

private:
    std::vector<std::uint8_t> pending_;
};

}  // namespace morvask::protocol
