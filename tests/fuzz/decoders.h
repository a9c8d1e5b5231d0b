#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

/// The decoders of outside input: what the servers send, what other players wrote, what lies on the disk and what
/// the stores hand over. Refusing an input is fine. A crash, a hang, an exception of another kind, a sanitizer's report
/// or a broken promise (an escaped text that turns into markup, an archive that writes outside its folder) is a fault,
/// and aborts.
namespace morvask::fuzz {

using Bytes = std::span<const std::uint8_t>;

struct Decoder {
    std::string_view name;  ///< Also the name of its folder of kept inputs, tests/fuzz/corpus/NAME.
    void (*feed)(Bytes);
    /// What the decoder needs made before its first input; made outside the input's time limit when the fuzzer runs it
    /// alone.
    void (*prepare)() = nullptr;
};

const std::vector<Decoder>& decoders();

/// Aborts on a broken promise.
void breaks(bool broken);

/// A folder of this process's own, emptied before each use; in memory where the system offers that.
const std::filesystem::path& scratch(std::string_view name);

/// Feeds one input, taking a refusal as an answer.
void feed(const Decoder& decoder, Bytes input);

}  // namespace morvask::fuzz
