// Feeds every kept input of tests/fuzz/corpus to its decoder, the folder naming the decoder. A fault aborts, and so
// does a folder that names no decoder or a decoder without a folder.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/decoders.h"

namespace {

/// The input being fed, which a fault names before the process ends.
std::string feeding;

/// Allocates nothing, as a signal's handler must not.
void say(std::string_view text) {
    (void)!write(STDERR_FILENO, text.data(), text.size());
}

void nameTheInput(int signal) {
    say("fault while feeding ");
    say(feeding);
    say(" (after the inputs before it in the folder)\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    // Each decoder's count is said as soon as it is done, and kept even when a later input aborts.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::signal(SIGABRT, nameTheInput);
    int failures = 0;
    for (const auto& folder : fs::directory_iterator{corpus}) {
        bool known = false;
        for (const auto& decoder : morvask::fuzz::decoders()) known = known || folder.path().filename() == decoder.name;
        if (!known) {
            std::fprintf(stderr, "%s names no decoder\n", folder.path().c_str());
            ++failures;
        }
    }
    for (const auto& decoder : morvask::fuzz::decoders()) {
        const fs::path folder = corpus / decoder.name;
        if (!fs::is_directory(folder)) {
            std::fprintf(stderr, "no kept inputs for %.*s in %s\n", int(decoder.name.size()), decoder.name.data(),
                         folder.c_str());
            ++failures;
            continue;
        }
        int inputs = 0;
        for (const auto& file : fs::directory_iterator{folder}) {
            std::ifstream in{file.path(), std::ios::binary};
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{in}, {}};
            feeding = file.path().string();
            morvask::fuzz::feed(decoder, bytes);
            ++inputs;
        }
        std::printf("%.*s: %d inputs\n", int(decoder.name.size()), decoder.name.data(), inputs);
    }
    return failures ? 1 : 0;
}
