/*
 * Reserves port pairs between processes by locking one file per pair, named after its first port.
 * The constructor walks the pairs until a lock succeeds, and the open descriptor then is the
 * lease: moving hands it on, and closing it frees the pair.
 */
#include "support/ports.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace morvask::test {
namespace {

constexpr int kTries = 1000;

}  // namespace

const std::filesystem::path& PortLease::sharedFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "morvask-test-ports";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

PortLease::PortLease(int lowest, int pairs, const std::filesystem::path& folder) {
    std::mt19937 pick{std::random_device{}()};
    const auto start = static_cast<int>(pick() % static_cast<unsigned>(pairs));
    // From a random pair on, each in turn, so that a held one is met only once and a full range is known to be full.
    for (int tried = 0; tried < std::min(pairs, kTries); ++tried) {
        // The modulo wraps the walk round: from 20000 with 6000 pairs, 31998 is followed by 20000.
        const int first = lowest + 2 * ((start + tried) % pairs);
        const std::string path = (folder / std::to_string(first)).string();
        // The file stays behind when a lease ends, as only its lock marks the pair as held.
        // Close-on-exec matters because a program started by the test would otherwise inherit the
        // descriptor and keep the lock after the lease has gone.
        const int lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock < 0) throw std::runtime_error{"cannot open the port lease " + path};
        // Without `LOCK_NB` a held pair would block the test instead of sending it on to the next.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            first_ = first;
            lock_ = lock;
            return;
        }
        ::close(lock);
    }
    throw std::runtime_error{"every port pair is held by another test"};
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
PortLease::PortLease(PortLease&& other) noexcept
    : first_{std::exchange(other.first_, 0)}, lock_{std::exchange(other.lock_, -1)} {}

PortLease& PortLease::operator=(PortLease&& other) noexcept {
    if (this != &other) {
        // The pair held so far is given up before the other's is taken over.
        if (lock_ >= 0) ::close(lock_);
        first_ = std::exchange(other.first_, 0);
        lock_ = std::exchange(other.lock_, -1);
    }
    return *this;
}

PortLease::~PortLease() {
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace morvask::test
