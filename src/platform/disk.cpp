/*
 * Reads whole files, replaces them by way of drafts, and judges whether paths stay below a folder.
 * writeFileAtomically and removeUnfinishedWrites are tied together by the form of a draft's name:
 * if one changes it, the other must follow, or abandoned drafts pile up.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace morvask {
namespace {

namespace fs = std::filesystem;

/// A draft is named after its file, with this and six letters of its own after it.
constexpr std::string_view kDraftMark = ".unfinished-";
// mkostemp demands a name that ends in exactly six X, which it replaces.
constexpr std::size_t kUniqueLetters = 6;

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered: if it takes 4 of 10, the next round offers
        // the other 6. A call interrupted by a signal is repeated, not counted as a failure.
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream{file, std::ios::binary};
    // An empty file succeeds with an empty string, so it differs from one that cannot be read. A
    // file that shrinks after its size was taken counts as unreadable.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<ByteArray> readByteArray(const fs::path& file) {
    const auto bytes = readFile(file);
    if (!bytes) return std::nullopt;
    return ByteArray{std::vector<std::uint8_t>(bytes->begin(), bytes->end())};
}

// The view borrows the buffer's memory and must not outlive it or a change to it.
std::string_view viewOf(const ByteArray& buffer) {
    return {reinterpret_cast<const char*>(buffer.bytes().data()), buffer.size()};
}

bool writeFileAtomically(const fs::path& file, std::string_view bytes, Flush flush) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    // For "a.json" the draft is named like "a.json.unfinished-Ab3xYz". It lies in the same folder
    // because a rename cannot cross file systems.
    std::string draft = file.string() + std::string{kDraftMark} + std::string(kUniqueLetters, 'X');
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    // The content is flushed before the rename; otherwise a power cut could leave the new name on
    // a file whose bytes never arrived.
    const bool written = writeAll(descriptor, bytes) && (flush == Flush::BySystem || ::fdatasync(descriptor) == 0);
    // Closing comes first in the condition, so that the descriptor is released even after a failed
    // write.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

void removeUnfinishedWrites(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{folder, error}) {
        const std::string name = entry.path().filename().string();
        const auto mark = name.rfind(kDraftMark);
        // Only the exact form of a draft is deleted: something before the mark and six characters
        // after it. "a.unfinished-Ab3xYz" goes, while "a.unfinished-notes" stays.
        if (mark == std::string::npos || mark == 0 || name.size() != mark + kDraftMark.size() + kUniqueLetters)
            continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
    }
}

bool staysInside(std::string_view path) {
    // The length is spelled out because a view made from the literal alone would end before the
    // NUL.
    constexpr std::string_view kForbidden{"\\\0", 2};
    if (path.empty() || path.front() == '/' || path.find_first_of(kForbidden) != path.npos) return false;
    const fs::path steps{path};
    // Whole steps are compared: "a..b" passes, and "a/../b" is refused although it would end up
    // inside.
    return std::none_of(steps.begin(), steps.end(), [](const fs::path& step) { return step == ".."; });
}

fs::path userFolder(const char* variable, std::string_view belowHome) {
    const char* chosen = std::getenv(variable);
    // A relative value, the empty one included, is ignored in favour of the home folder.
    if (chosen && fs::path{chosen}.is_absolute()) return fs::path{chosen} / "morvask";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / belowHome / "morvask";
}

}  // namespace morvask
