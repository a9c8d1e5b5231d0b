#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace morvask::test {

/// Keeps what is logged while it lives, and fails the test on an error that the test did not expect.
/// Set MORVASK_TEST_LOG to see every line.
class LogWatch : public Owner {
public:
    LogWatch();
    ~LogWatch() override;

    /// From now on errors whose category or message holds `text` are fine, and at least one must come.
    void expectError(std::string text);
    /// The same, but none has to come.
    void allowError(std::string text);

    bool contains(std::string_view text) const;
    /// Each as "category: message", in the order logged.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct Expected {
        std::string text;
        bool isSatisfied;
    };

    void record(const LogLine& line);

    std::vector<std::string> lines_;
    std::vector<Expected> expected_;
};

}  // namespace morvask::test
