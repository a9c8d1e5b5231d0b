/*
 * Locates the source and build folders, reads files whole and manages a temporary folder's
 * lifetime.
 */
#include "support/folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "rules/table.h"

namespace morvask::test {

std::filesystem::path sourceFolder() {
    return MORVASK_SOURCE_DIR;
}

std::filesystem::path buildFolder() {
    return MORVASK_BINARY_DIR;
}

std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) throw std::runtime_error{"cannot read " + path.string()};
    return {std::istreambuf_iterator<char>{file}, {}};
}

void useBuiltTables() {
    setTableReader([](const std::string& path) { return readWholeFile(buildFolder() / path); });
}

TempFolder::TempFolder() {
    // `mkdtemp` overwrites the six X in place, so the string must be writable and holds the real
    // path only afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "morvask-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"cannot make a temporary folder"};
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace morvask::test
