/*
 * Builds a zip archive in memory with libzip and has it signed as an update package. A failed step
 * throws through `checkZip`. As libzip takes over a source or frees an archive only when the call
 * succeeds, smart pointers hold them until then and let go right after.
 */
#include "devserver/update/package_builder.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "base/signed_package.h"

namespace morvask::devserver {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void checkZip(bool succeeded) {
    if (!succeeded) throw std::runtime_error{"cannot build the update package"};
}

void writeFiles(zip_source_t* buffer, const PackageFiles& files) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip{zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr),
                                                       zip_discard};
    checkZip(zip != nullptr);
    zip_source_keep(buffer);  // Closing the archive gives up one reference.

    for (const auto& [path, content] : files) {
        // The source points at `content` without copying it, and the bytes are read when the
        // archive is closed, so `files` must stay unchanged until then.
        Source source{zip_source_buffer(zip.get(), content.data(), content.size(), 0), zip_source_free};
        checkZip(source && zip_file_add(zip.get(), path.c_str(), source.get(), ZIP_FL_ENC_UTF_8) >= 0);
        source.release();
    }
    checkZip(zip_close(zip.get()) == 0);
    // A successful close has already freed the archive; after a failed one `zip_discard` still has
    // to.
    zip.release();
}

}  // namespace

std::string buildArchive(const PackageFiles& files) {
    const Source buffer{zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free};
    checkZip(buffer != nullptr);
    writeFiles(buffer.get(), files);

    zip_stat_t written;
    checkZip(zip_source_stat(buffer.get(), &written) == 0 && zip_source_open(buffer.get()) == 0);
    std::string archive(written.size, '\0');
    const auto read = zip_source_read(buffer.get(), archive.data(), archive.size());
    zip_source_close(buffer.get());
    // A short read or an error, which gives -1, must not pass for a whole archive.
    checkZip(read == static_cast<zip_int64_t>(archive.size()));
    return archive;
}

std::string buildPackage(const PackageFiles& files, std::string_view version, std::string_view privateKeyPem) {
    return signPackage(buildArchive(files), version, privateKeyPem);
}

}  // namespace morvask::devserver
