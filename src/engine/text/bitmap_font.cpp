/*
 * Reads picture fonts from JSON resources and shares each by its path until the cache is cleared.
 */
#include "engine/text/bitmap_font.h"

#include "base/log.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/resource_file.h"
#include "engine/text/text_layout.h"

namespace morvask {
namespace {

BitmapFont readFont(const std::string& path) {
    const Json file = readJsonResource(path);
    BitmapFont font{TextureCache::get().addImage(siblingResource(path, file.get<std::string>("texture"))),
                    file.get<double>("lineHeight")};
    for (const auto& [character, entry] : file.at("glyphs").members()) {
        const SpriteFrame picture = SpriteFrame::read(character, font.texture, entry);
        // The file's offset runs down from the top of the line, the quad's corner up from its
        // bottom: line height 20, offset 3 and height 12 give 5.
        const Vec2 corner{picture.offset.x, font.lineHeight - picture.offset.y - picture.rect.height};
        // The first character of the key names the glyph; an empty key throws.
        font.glyphs[decodeUtf8(character).at(0)] = {{{corner, picture.rect.size()}, picture.rect},
                                                    entry.get<double>("advance")};
    }
    return font;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFontCache::find(const std::string& path) {
    auto& cached = fonts_[path];
    if (!cached) {
        BitmapFont font;
        // `font` is assigned once reading has succeeded, so a failure leaves it empty. The empty
        // font is cached too, and the file is not read again before `clear`.
        guarded("ResErr", [&] { font = readFont(path); });
        cached = std::make_shared<const BitmapFont>(std::move(font));
    }
    return cached;
}

}  // namespace morvask
