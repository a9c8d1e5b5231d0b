// libFuzzer's entry. The first byte of an input chooses the decoder, unless MORVASK_FUZZ_DECODER names one, which then
// takes the whole input: `MORVASK_FUZZ_DECODER=markup ./test --fuzz 3600` fuzzes the markup for an hour.

#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/decoders.h"

// Older C libraries name the thread of a signal that goes to one thread by the field itself.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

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
/// over, and it interrupts the input, so that one that never ends is caught at the same limit and its stack shows
/// where it spins. The fuzzer's own -timeout, on the clock, is kept for an input that waits without spinning.
constexpr long kLongestInputNanoseconds = 400'000'000;

/// Aborts the process when the input being decoded has taken more processor time than the limit. The abort keeps the
/// input as a finding, as a crash does.
class ProcessorLimit {
public:
    ProcessorLimit() {
        struct sigaction action {};
        action.sa_handler = &exceeded;
        sigemptyset(&action.sa_mask);
        sigaction(SIGXCPU, &action, nullptr);
        // The signal goes to the thread that decodes, so that the report's stack is the slow input's.
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = SIGXCPU;
        event.sigev_notify_thread_id = static_cast<pid_t>(::syscall(SYS_gettid));
        if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer_) != 0) {
            std::perror("the processor-time limit");
            std::exit(2);
        }
    }

    /// Counts from now, in the processor time that the process spends from here.
    void start(std::string_view decoder, std::size_t size) {
        const int length =
            std::snprintf(message_, sizeof message_, "%.*s took more than %.2f s of processor time for %zu bytes\n",
                          int(decoder.size()), decoder.data(), kLongestInputNanoseconds * 1e-9, size);
        messageLength_ = length < 0 ? 0 : std::min(std::size_t(length), sizeof message_ - 1);
        set(kLongestInputNanoseconds);
    }
    void stop() { set(0); }

private:
    void set(long nanoseconds) {
        const itimerspec limit{
            .it_interval = {},
            .it_value = {.tv_sec = nanoseconds / 1'000'000'000, .tv_nsec = nanoseconds % 1'000'000'000}};
        timer_settime(timer_, 0, &limit, nullptr);
    }

    static void exceeded(int) {
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message_, messageLength_);
        std::abort();
    }

    timer_t timer_{};
    static inline char message_[256]{};
    static inline volatile std::size_t messageLength_ = 0;
};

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
    static ProcessorLimit limit;
    limit.start(decoder.name, input.size());
    morvask::fuzz::feed(decoder, input);
    limit.stop();
    return 0;
}
