/*
 * Looks through the roots in order and takes the first regular file. Reading, requiring and
 * testing for existence all go through locate, so they agree on which root wins.
 */
#include "platform/files.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/disk.h"

namespace morvask {

void Files::addSearchPath(std::filesystem::path folder) {
    // The folder added last is searched first: adding U to {A} gives {U, A}.
    roots_.insert(roots_.begin(), std::move(folder));
}

std::optional<std::filesystem::path> Files::locate(std::string_view path) const {
    if (!staysInside(path)) return std::nullopt;
    for (const auto& root : roots_) {
        std::error_code ignored;
        if (auto file = root / path; std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view path) const {
    const auto file = locate(path);
    return file ? readFile(*file) : std::nullopt;
}

std::string Files::require(std::string_view path) const {
    auto bytes = read(path);
    if (!bytes) throw std::runtime_error{fmt::format("cannot read {}", path)};
    return std::move(*bytes);
}

}  // namespace morvask
