// libFuzzer's entry. The first byte of an input chooses the decoder, unless MORVASK_FUZZ_DECODER names one, which then
// takes the whole input: `./test --fuzz 3600 markup`, which sets it, fuzzes the markup for an hour.

#include <cstdio>
#include <cstdlib>

#include "fuzz/decoders.h"
#include "fuzz/processor_limit.h"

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
    static morvask::fuzz::ProcessorLimit limit;
    limit.start(decoder.name, input.size());
    morvask::fuzz::feed(decoder, input);
    limit.stop();
    return 0;
}
