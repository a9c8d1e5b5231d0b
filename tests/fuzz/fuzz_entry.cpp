// libFuzzer's entry. The first byte of an input chooses the decoder, unless MORVASK_FUZZ_DECODER names one, which then
// takes the whole input: `MORVASK_FUZZ_DECODER=markup ./test --fuzz 3600` fuzzes the markup for an hour.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Decoder* const chosen = chosenDecoder();
    if (chosen) {
        morvask::fuzz::feed(*chosen, {data, size});
    } else if (size > 0) {
        morvask::fuzz::feed(decoders()[data[0] % decoders().size()], {data + 1, size - 1});
    }
    return 0;
}
