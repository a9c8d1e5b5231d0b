#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_array.h"

namespace morvask {

/// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
std::optional<ByteArray> readByteArray(const std::filesystem::path& file);

/// A buffer's bytes in the form that files are written from.
std::string_view viewOf(const ByteArray& buffer);

/// How far a write goes before it returns.
enum class Flush {
    /// Until the disk holds the bytes: a power cut leaves them too.
    ToDisk,
    /// Until the system holds them, which writes them to the disk in its own time: a killed process leaves them, a
    /// power cut may lose them. For a record that costs nothing much to lose, written where a wait would be felt.
    BySystem,
};

/// Replaces a file in one step, so that a crash leaves the old content or the new. Only its owner may read the file.
/// Missing folders are created. The new content is first written to a draft beside the file, which a crash may leave.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk);

/// Deletes the drafts that crashes left in `folder` (not below it); for a folder's owner to call before it writes.
void removeUnfinishedWrites(const std::filesystem::path& folder);

/// Whether a path names something below the folder it is joined to: it is relative and never steps up.
bool staysInside(std::string_view path);

/// The game's folder below an XDG base folder, given by its variable and its default below the home folder.
std::filesystem::path userFolder(const char* variable, std::string_view belowHome);

}  // namespace morvask
