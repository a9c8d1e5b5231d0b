#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/byte_array.h"
#include "base/singleton.h"

namespace morvask {

/// Small records of bytes that outlive the process, one file per key. A record is replaced in one step.
class ByteRecords : public Singleton<ByteRecords> {
public:
    explicit ByteRecords(std::filesystem::path folder) : folder_{std::move(folder)} {}

    /// A failure is logged.
    void storeageData(std::string_view key, const ByteArray& record);
    std::optional<ByteArray> restoreData(std::string_view key) const;

private:
    std::filesystem::path folder_;
};

}  // namespace morvask
