// libFuzzer's entry. The first byte of an input chooses the decoder, unless MORVASK_FUZZ_DECODER names one, which then
// takes the whole input: `MORVASK_FUZZ_DECODER=markup ./test --fuzz 3600` fuzzes the markup for an hour.

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/decoders.h"

namespace {

using morvask::fuzz::Decoder;
using morvask::fuzz::decoders;

const Decoder* chosenDecoder() {
    const char* name = std::getenv("MORVASK_FUZZ_DECODER");
    if (!name || !*name) return nullptr;
    for (const Decoder& decoder : decoders()) {
        if (decoder.name == name) return &decoder;
    }
    std::fprintf(stderr, "MORVASK_FUZZ_DECODER: there is no decoder \"%s\"; there are:", name);
    for (const Decoder& decoder : decoders())
        std::fprintf(stderr, " %.*s", int(decoder.name.size()), decoder.name.data());
    std::fprintf(stderr, "\n");
    std::exit(2);
}

/// The most processor time that one input may take. A slow input is a fault to find: the markup once took 0.7 s for
/// 2.7 KB, where the slowest decoder's usual input (an update package, whose signature is checked) takes some 20 ms in
/// this build. The limit counts the processor's time and not the clock's, which a busy machine stretches many times
/// over: the fuzzer's own -timeout is kept for a hang, far above anything that load alone could cause.
constexpr double kLongestInputSeconds = 0.4;

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const Decoder& decoderOf(std::uint8_t first) {
    return decoders()[first % decoders().size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Decoder* const chosen = chosenDecoder();
    if (!chosen && size == 0) return 0;
    const Decoder& decoder = chosen ? *chosen : decoderOf(data[0]);
    const morvask::fuzz::Bytes input =
        chosen ? morvask::fuzz::Bytes{data, size} : morvask::fuzz::Bytes{data + 1, size - 1};
    const double start = processorSeconds();
    morvask::fuzz::feed(decoder, input);
    if (const double spent = processorSeconds() - start; spent > kLongestInputSeconds) {
        // An abort keeps the input as a finding, as a crash does.
        std::fprintf(stderr, "%.*s took %.2f s of processor time for %zu bytes, more than %.2f s\n",
                     int(decoder.name.size()), decoder.name.data(), spent, input.size(), kLongestInputSeconds);
        std::abort();
    }
    return 0;
}
