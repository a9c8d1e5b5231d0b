/*
 * Resolves resource paths through `Files` and reads the JSON among them.
 */
#include "engine/resource_file.h"

#include "base/log.h"
#include "platform/files.h"

namespace morvask {

std::optional<std::string> findResource(const std::string& path) {
    if (const auto file = Files::get().locate(path)) return file->string();
    logError("ResErr", "the resource {} is missing", path);
    return std::nullopt;
}

Json readJsonResource(const std::string& path) {
    try {
        return Json::parse(Files::get().require(path));
    } catch (const JsonError& error) {
        // Adds the path to the parser's message; exceptions of other types pass through unchanged.
        throw JsonError{fmt::format("{}: {}", path, error.what())};
    }
}

std::string siblingResource(const std::string& path, const std::string& name) {
    // For example, "res/a/b.json" and "c.png" give "res/a/c.png".
    return std::filesystem::path{path}.replace_filename(name).string();
}

}  // namespace morvask
