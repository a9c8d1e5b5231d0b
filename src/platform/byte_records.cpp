/*
 * Keeps each record in a file named by its key, and lets no key reach the disk before staysInside
 * accepts it.
 */
#include "platform/byte_records.h"

#include "base/log.h"
#include "platform/disk.h"

namespace morvask {

ByteRecords::ByteRecords(std::filesystem::path folder, Writer write)
    : folder_{std::move(folder)}, write_{write ? std::move(write) : Writer{writeFileAtomically}} {
    // This must come before the first write: a draft still being written looks just like an
    // abandoned one.
    removeUnfinishedWrites(folder_);
}

void ByteRecords::storeageData(std::string_view key, const ByteArray& record, Flush flush) {
    if (staysInside(key) && write_(folder_ / key, viewOf(record), flush)) return;
    logError("StorageErr", "cannot store {}", key);
}

std::optional<ByteArray> ByteRecords::restoreData(std::string_view key) const {
    return staysInside(key) ? readByteArray(folder_ / key) : std::nullopt;
}

}  // namespace morvask
