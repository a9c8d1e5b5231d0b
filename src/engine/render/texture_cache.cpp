/*
 * Keeps one shared texture per resource path and can list them with their estimated memory.
 */
#include "engine/render/texture_cache.h"

#include "base/log.h"
#include "engine/resource_file.h"

namespace morvask {

TexturePtr TextureCache::addImage(const std::string& path) {
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;
    const auto file = findResource(path);
    if (!file) return nullptr;
    // Only successes are stored, so a path that failed is looked up, and logged, again at the next
    // call.
    const auto size = Image::peekSize(*file);
    if (!size) {
        logError("ResErr", "get Texture Error,the res name:{}", path);
        return nullptr;
    }
    return textures_[path] = std::make_shared<Texture>(*file, *size);
}

std::string TextureCache::describe() const {
    constexpr int kPixelsPerKilobyte = 256;
    std::string description;
    int totalKilobytes = 0;
    for (const auto& [path, texture] : textures_) {
        const auto [width, height] = texture->size();
        // Counts four bytes a pixel and rounds down: 512 x 512 gives 1024 KB, 10 x 10 gives 0.
        const int kilobytes = width * height / kPixelsPerKilobyte;
        totalKilobytes += kilobytes;
        description += fmt::format("{} {} x {}: {} KB\n", path, width, height, kilobytes);
    }
    return description + fmt::format("{} textures, at most {} KB", textures_.size(), totalKilobytes);
}

}  // namespace morvask
