#pragma once

#include <filesystem>

namespace morvask::test {

/// Two neighbouring ports for one test's server, below those that the system hands out for connections, held for
/// this test alone: every other test on the machine passes them over for as long as the lease lives, also while the
/// test has stopped its server and nothing listens on them. Whether a port is free to bind is the server's to find.
class PortLease {
public:
    /// Takes a pair that no other lease holds.
    PortLease() : PortLease{kLowestPort, kPairs, sharedFolder()} {}
    /// Takes one of `pairs` pairs from `lowest` on, among the leases kept in `folder`; throws when every one is held.
    PortLease(int lowest, int pairs, const std::filesystem::path& folder);
    PortLease(const PortLease&) = delete;
    PortLease& operator=(const PortLease&) = delete;
    PortLease(PortLease&& other) noexcept;
    PortLease& operator=(PortLease&& other) noexcept;
    ~PortLease();

    int first() const { return first_; }
    int second() const { return first_ + 1; }

    static constexpr int kLowestPort = 20000;
    static constexpr int kPairs = 6000;

    /// Where the leases of every test on the machine are kept.
    static const std::filesystem::path& sharedFolder();

private:
    int first_ = 0;
    /// The lock on the pair's file, which the system lets go of when the process ends however it ends.
    int lock_ = -1;
};

}  // namespace morvask::test
