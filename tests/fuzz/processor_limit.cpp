#include "fuzz/processor_limit.h"

#include <execinfo.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Older C libraries name the thread of a signal that goes to one thread by the field itself.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace morvask::fuzz {
namespace {

char message[256]{};
volatile std::size_t messageLength = 0;

void writeOut(const char* text, std::size_t length) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
}

void exceeded(int) {
    writeOut(message, messageLength);
    // Only calls that are safe in a signal handler: `backtrace` was called once before, so it loads nothing here.
    void* frames[64];
    const int depth = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    std::abort();
}

void set(timer_t timer, long nanoseconds) {
    const itimerspec limit{.it_interval = {},
                           .it_value = {.tv_sec = nanoseconds / 1'000'000'000, .tv_nsec = nanoseconds % 1'000'000'000}};
    timer_settime(timer, 0, &limit, nullptr);
}

}  // namespace

ProcessorLimit::ProcessorLimit() {
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    struct sigaction action {};
    action.sa_handler = &exceeded;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXCPU, &action, nullptr);
    // The signal goes to the thread that decodes, so that the stack written is the slow input's.
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGXCPU;
    event.sigev_notify_thread_id = static_cast<pid_t>(::syscall(SYS_gettid));
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer_) != 0) {
        std::perror("the processor-time limit");
        std::exit(2);
    }
}

ProcessorLimit::~ProcessorLimit() {
    timer_delete(timer_);
}

void ProcessorLimit::start(std::string_view decoder, std::size_t size) {
    const int length =
        std::snprintf(message, sizeof message, "%.*s took more than %.2f s of processor time for %zu bytes\n",
                      int(decoder.size()), decoder.data(), kLongestInputNanoseconds * 1e-9, size);
    messageLength = length < 0 ? 0 : std::min(std::size_t(length), sizeof message - 1);
    set(timer_, kLongestInputNanoseconds);
}

void ProcessorLimit::stop() {
    set(timer_, 0);
}

}  // namespace morvask::fuzz
