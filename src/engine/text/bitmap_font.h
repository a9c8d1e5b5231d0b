#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/singleton.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace morvask {

/// A few characters drawn as pictures, from a ".fnt" resource.
struct BitmapFont {
    struct Glyph {
        /// Placed from the pen at the bottom of the line.
        Quad quad;
        double advance = 0;
    };

    TexturePtr texture;
    double lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

class BitmapFontCache : public Singleton<BitmapFontCache> {
public:
    /// A missing or malformed font is logged as "ResErr" and has no glyphs.
    std::shared_ptr<const BitmapFont> find(const std::string& path);
    void clear() { fonts_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

}  // namespace morvask
