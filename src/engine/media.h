#pragma once

#include "engine/audio/audio_engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/text/bitmap_font.h"
#include "engine/text/glyph_atlas.h"

namespace morvask {

/// The singletons behind pictures, text and sound. They need `Files`, but neither a window nor a sound device.
struct Media {
    TextureCache textures;
    SpriteFrameCache frames;
    BitmapFontCache fonts;
    GlyphAtlas glyphs;
    AudioEngine audio;

    /// Empties the picture and font caches, which fill again on demand. What is on the screen stays.
    static void purgeCaches() {
        TextureCache::get().clear();
        SpriteFrameCache::get().clear();
        BitmapFontCache::get().clear();
        GlyphAtlas::get().clear();
    }
};

}  // namespace morvask
