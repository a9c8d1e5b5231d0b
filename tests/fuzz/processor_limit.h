#pragma once

#include <time.h>

#include <cstddef>
#include <string_view>

namespace morvask::fuzz {

/// The most processor time that one input may take. A slow input is a fault to find: the markup once took 0.7 s for
/// 2.7 KB, where the slowest decoder's usual input (an update package, whose signature is checked) takes some 20 ms in
/// the fuzzing build. The limit counts the processor's time and not the clock's, which a busy machine stretches many
/// times over, and it interrupts the input, so that one that never ends is caught at the same limit and its stack shows
/// where it spins. The fuzzer's own -timeout, on the clock, is kept for an input that waits without spinning.
inline constexpr long kLongestInputNanoseconds = 400'000'000;

/// Aborts the process when the input being decoded has taken more processor time than the limit, after writing what
/// took it and the stack of the thread that made it: the thread that made the limit, where the inputs are decoded. The
/// abort keeps the input as a finding, as a crash does. One at a time in a process.
class ProcessorLimit {
public:
    ProcessorLimit();
    ~ProcessorLimit();
    ProcessorLimit(const ProcessorLimit&) = delete;
    ProcessorLimit& operator=(const ProcessorLimit&) = delete;

    /// Counts from now, in the processor time that the process spends from here.
    void start(std::string_view decoder, std::size_t size);
    void stop();

private:
    timer_t timer_{};
};

}  // namespace morvask::fuzz
