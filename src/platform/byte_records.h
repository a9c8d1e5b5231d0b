#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "base/byte_array.h"
#include "base/singleton.h"
#include "platform/disk.h"

namespace morvask {

/// Small records of bytes that outlive the process, one file per key. A record is replaced in one step.
class ByteRecords : public Singleton<ByteRecords> {
public:
    /// Replaces a record's file with the bytes given, and says whether it did.
    using Writer = std::function<bool(const std::filesystem::path& file, std::string_view bytes, Flush flush)>;

    /// Without a `write`, each record is replaced in one step. What writes cut short by a crash left is deleted.
    explicit ByteRecords(std::filesystem::path folder, Writer write = {});

    /// A failure is logged. By default the disk holds the record when this returns.
    void storeageData(std::string_view key, const ByteArray& record, Flush flush = Flush::ToDisk);
    std::optional<ByteArray> restoreData(std::string_view key) const;

private:
    std::filesystem::path folder_;
    Writer write_;
};

}  // namespace morvask
