#pragma once

#include <map>
#include <string>

#include "base/singleton.h"
#include "engine/render/texture.h"

namespace morvask {

/// The textures of image files, by resource path. Adding one reads only the file's header.
class TextureCache : public Singleton<TextureCache> {
public:
    /// A file that is missing or is no picture is logged as "ResErr" and gives null.
    TexturePtr addImage(const std::string& path);
    /// Null when the texture is not cached; nothing is loaded.
    TexturePtr find(const std::string& path) const {
        const auto found = textures_.find(path);
        return found == textures_.end() ? nullptr : found->second;
    }
    /// The texture lives on for as long as something shows it.
    void remove(const std::string& path) { textures_.erase(path); }
    void clear() { textures_.clear(); }
    /// One line per texture and a total, for the log.
    std::string describe() const;

private:
    std::map<std::string, TexturePtr> textures_;
};

}  // namespace morvask
