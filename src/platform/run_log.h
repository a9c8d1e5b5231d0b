#pragma once

#include <filesystem>
#include <fstream>

#include "base/log.h"

namespace morvask {

/// Copies every logged line to a file, which holds only this run's lines.
class RunLog : public Owner {
public:
    explicit RunLog(const std::filesystem::path& file);

private:
    void append(const LogLine& line);

    std::ofstream file_;
};

}  // namespace morvask
