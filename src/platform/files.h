#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"

namespace morvask {

/// Finds resources by their path ("res/images/public.plist") in an ordered list of folders. A path that is absolute
/// or steps up finds nothing, so no path leaves its root. Nothing is cached: an installed update shows at once.
class Files : public Singleton<Files> {
public:
    /// `appFolder` holds the "res" that ships with the program.
    explicit Files(std::filesystem::path appFolder) : roots_{std::move(appFolder)} {}

    /// Searches `folder` before all the others.
    void addSearchPath(std::filesystem::path folder);
    const std::vector<std::filesystem::path>& getSearchPaths() const { return roots_; }

    /// The file on disk, for libraries that open it themselves.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    bool exists(std::string_view path) const { return locate(path).has_value(); }

    std::optional<std::string> read(std::string_view path) const;
    /// For a resource that the game cannot do without: throws an error that names it.
    std::string require(std::string_view path) const;

private:
    std::vector<std::filesystem::path> roots_;
};

}  // namespace morvask
