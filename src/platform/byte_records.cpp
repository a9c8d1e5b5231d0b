#include "platform/byte_records.h"

#include "base/log.h"
#include "platform/disk.h"

namespace morvask {

void ByteRecords::storeageData(std::string_view key, const ByteArray& record) {
    if (staysInside(key) && writeFileAtomically(folder_ / key, viewOf(record))) return;
    logError("StorageErr", "cannot store {}", key);
}

std::optional<ByteArray> ByteRecords::restoreData(std::string_view key) const {
    return staysInside(key) ? readByteArray(folder_ / key) : std::nullopt;
}

}  // namespace morvask
