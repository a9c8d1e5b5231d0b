/*
 * Unpacks a zip archive held in memory into a folder, one entry after another in index order. Each
 * entry must pass the checks on name, size and kind before its content is read, and is written
 * before the next is looked at. A refusal at a late entry therefore leaves the earlier files in
 * place, so the caller should pass a folder that it can throw away.
 */
#include "platform/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/disk.h"

namespace morvask {
namespace {

// At most 50,000 entries, 64 MiB for one file and 1 GiB in total. The sizes are those of the
// unpacked content, since a small archive can expand to a very large one.
constexpr zip_int64_t kMostEntries = 50'000;
constexpr zip_uint64_t kLargestFile = 64 << 20;
constexpr zip_uint64_t kLargestContent = 1 << 30;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The zip reads straight from the archive's bytes and does not own them, so they must outlive it.
Zip openZip(std::string_view archive) {
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
    Zip zip{source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard};
    // libzip takes the source over only when opening succeeds; after a failure it is still ours to
    // free.
    if (!zip) zip_source_free(source);
    return zip;
}

// An entry made on Unix carries its file mode in the upper 16 bits: 0x81A40000 gives 0100644, a
// plain file, while 0xA1FF0000 is a symbolic link and is turned down. A mode without a type
// passes, as do entries from other systems, whose attributes hold no such mode.
bool isFileOrFolder(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    const auto kind = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

// The prefix alone would let "res/../x" through, which staysInside stops. The size is checked here
// because readEntry allocates that much at once.
bool isAcceptable(zip_t* zip, const zip_stat_t& entry) {
    const std::string_view name = entry.name;
    return name.starts_with("res/") && staysInside(name) && entry.size <= kLargestFile &&
           isFileOrFolder(zip, entry.index);
}

/// Nothing when the entry is damaged or not of the size it claims.
std::optional<std::string> readEntry(zip_t* zip, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{zip_fopen_index(zip, entry.index, 0), zip_fclose};
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    // The second read must find the end. An entry that claims 10 bytes but holds 12 fills the
    // buffer exactly and then yields one more. The end is also where libzip compares the checksum.
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

UnpackResult unpackResources(std::string_view archive, const std::filesystem::path& folder) {
    const Zip zip = openZip(archive);
    const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : -1;
    if (count < 0 || count > kMostEntries) return UnpackResult::Refused;

    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || !isAcceptable(zip.get(), entry)) {
            return UnpackResult::Refused;
        }
        // Folders need no step of their own, as writing a file creates those above it; an empty
        // folder in the archive leaves no trace.
        if (std::string_view{entry.name}.ends_with('/')) continue;

        // The total counts claimed sizes, before anything is read: 16 files of 64 MiB just fit,
        // and one more byte is refused. With both other limits in force the sum cannot overflow.
        total += entry.size;
        const auto bytes = total <= kLargestContent ? readEntry(zip.get(), entry) : std::nullopt;
        if (!bytes) return UnpackResult::Refused;
        if (!writeFileAtomically(folder / entry.name, *bytes)) return UnpackResult::CannotWrite;
    }
    return UnpackResult::Done;
}

}  // namespace morvask
