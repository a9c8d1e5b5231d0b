#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace morvask {

class Json;

/// One picture: a whole image file, or a part of a sheet from which its transparent border was trimmed.
/// It keeps its texture alive, so unloading a sheet never breaks a sprite.
struct SpriteFrame {
    /// The frame's name in its sheet, or the path of its image.
    std::string name;
    TexturePtr texture;
    /// The kept pixels within the texture, from its top left corner.
    Rect rect;
    /// From the top left corner of the untrimmed picture to that of the kept pixels.
    Vec2 offset;
    /// The untrimmed size.
    Size size;

    /// From an entry of a sheet or font file; throws when it is malformed.
    static SpriteFrame read(std::string name, TexturePtr texture, const Json& entry);

    /// Stretches a part of the untrimmed picture (measured from its top left corner) over `place`. Nothing when the
    /// part was trimmed away.
    std::optional<Quad> quad(const Rect& part, const Rect& place) const;
    std::optional<Quad> quad(const Rect& place) const { return quad({0, 0, size.width, size.height}, place); }
};

using FramePtr = std::shared_ptr<const SpriteFrame>;

/// The frames of all sheets, by name. A sheet is loaded when one of its frames is first asked for.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    /// A name that no sheet holds is logged as "ResErr" and gives null.
    FramePtr find(const std::string& name);
    /// Like `find`, for callers that report a miss themselves.
    FramePtr tryFind(const std::string& name);
    /// A whole image file, "res/images/...". A missing one is logged as "ResErr" and gives null.
    static FramePtr fromFile(const std::string& path);
    /// `fromFile` for a source that holds a slash, else `find`; the empty source gives null.
    FramePtr picture(const std::string& source);

    /// A missing or malformed sheet is logged as "ResErr".
    void addSheet(const std::string& path);
    /// Also takes the sheet's texture out of the texture cache.
    void removeSheet(const std::string& path);
    /// Forgets everything, including which sheet holds which frame.
    void clear();

private:
    struct Sheet {
        std::string texturePath;
        std::vector<std::string> frameNames;
    };
    using SheetIndex = std::unordered_map<std::string, std::string>;

    const SheetIndex& sheetIndex();

    std::unordered_map<std::string, FramePtr> frames_;
    std::map<std::string, Sheet> sheets_;
    std::optional<SheetIndex> sheetIndex_;
};

}  // namespace morvask
