#pragma once

#include <filesystem>
#include <string_view>

namespace morvask {

enum class UnpackResult { Done, Refused, CannotWrite };

/// Unpacks a zip archive of resources into a folder. Files of the same name are replaced, never written through, so
/// the folder may share its files with another by hard links.
///
/// An archive is refused when it is damaged, when an entry lies outside "res/" or is anything but a plain file or
/// folder, or when it is absurdly large. The folder may be left half filled.
UnpackResult unpackResources(std::string_view archive, const std::filesystem::path& folder);

}  // namespace morvask
