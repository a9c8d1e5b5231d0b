/*
 * Turns sheet entries and single image files into shared frames, and works out which texels of a
 * frame land where. A lookup by name tries the loaded frames first, then the index that tells
 * which sheet holds the name, and loads that sheet. Textures come from `TextureCache`, so frames
 * of one image share one texture. Sheets and the index are marked as loaded before they are read,
 * so a failed read is not repeated at every lookup.
 */
#include "engine/render/sprite_frame.h"

#include "base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/resource_file.h"

namespace morvask {
namespace {

constexpr const char* kSheetIndexPath = "res/images/frames.json";

}  // namespace

SpriteFrame SpriteFrame::read(std::string name, TexturePtr texture, const Json& entry) {
    const auto rect = entry.get<std::vector<double>>("rect");
    const auto offset = entry.get<std::vector<double>>("offset");
    SpriteFrame frame{std::move(name),
                      std::move(texture),
                      {rect.at(0), rect.at(1), rect.at(2), rect.at(3)},
                      {offset.at(0), offset.at(1)}};
    // An entry without a size counts as untrimmed in extent: the kept pixels' own size is taken.
    const auto size = entry.get("size", std::vector{frame.rect.width, frame.rect.height});
    frame.size = {size.at(0), size.at(1)};
    return frame;
}

// Cuts the part down to the kept pixels, then scales what is left. With 60 x 40 pixels kept at
// offset (20, 10) of a 100 x 80 picture, stretched whole over a place of 200 x 160 at the origin,
// the quad is 120 x 80 at (40, 60).
std::optional<Quad> SpriteFrame::quad(const Rect& part, const Rect& place) const {
    const double left = std::max(part.x, offset.x);
    const double right = std::min(part.x + part.width, offset.x + rect.width);
    const double top = std::max(part.y, offset.y);
    const double bottom = std::min(part.y + part.height, offset.y + rect.height);
    if (left >= right || top >= bottom) return std::nullopt;

    // Past the test above the part has a positive width and height, so neither division is by
    // zero. The part is measured downwards but the place upwards, hence the subtraction from the
    // place's top.
    const Vec2 scale{place.width / part.width, place.height / part.height};
    return Quad{.place = {place.x + (left - part.x) * scale.x, place.top() - (bottom - part.y) * scale.y,
                          (right - left) * scale.x, (bottom - top) * scale.y},
                .source = {rect.x + left - offset.x, rect.y + top - offset.y, right - left, bottom - top}};
}

FramePtr SpriteFrameCache::find(const std::string& name) {
    FramePtr frame = tryFind(name);
    if (!frame) logError("ResErr", "get Sprite frame Error,the res name:{}", name);
    return frame;
}

FramePtr SpriteFrameCache::tryFind(const std::string& name) {
    // When the sheet is loaded already but lacks the frame, `addSheet` returns at once and the
    // lookup below misses.
    if (!frames_.contains(name) && sheetIndex().contains(name)) addSheet(sheetIndex().at(name));
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

FramePtr SpriteFrameCache::fromFile(const std::string& path) {
    TexturePtr texture = TextureCache::get().addImage(path);
    if (!texture) return nullptr;
    const Size size{texture->size().width, texture->size().height};
    // The size was read beforehand because the texture is moved from here. The frame itself is not
    // cached; each call makes a new one.
    return std::make_shared<const SpriteFrame>(SpriteFrame{path, std::move(texture), {{}, size}, {}, size});
}

FramePtr SpriteFrameCache::picture(const std::string& source) {
    if (source.empty()) return nullptr;
    return source.find('/') == std::string::npos ? find(source) : fromFile(source);
}

void SpriteFrameCache::addSheet(const std::string& path) {
    if (sheets_.contains(path)) return;
    Sheet& sheet = sheets_[path];
    guarded("ResErr", [&] {
        const Json file = readJsonResource(path);
        sheet.texturePath = siblingResource(path, file.get<std::string>("texture"));
        const TexturePtr texture = TextureCache::get().addImage(sheet.texturePath);
        if (!texture) return;
        for (const auto& [name, entry] : file.at("frames").members()) {
            frames_[name] = std::make_shared<const SpriteFrame>(SpriteFrame::read(name, texture, entry));
            sheet.frameNames.push_back(name);
        }
    });
}

void SpriteFrameCache::removeSheet(const std::string& path) {
    // The index still names the sheet, so asking for one of its frames later loads it again.
    const auto sheet = sheets_.extract(path);
    if (!sheet) return;
    for (const std::string& name : sheet.mapped().frameNames) frames_.erase(name);
    TextureCache::get().remove(sheet.mapped().texturePath);
}

void SpriteFrameCache::clear() {
    frames_.clear();
    sheets_.clear();
    sheetIndex_.reset();
}

const SpriteFrameCache::SheetIndex& SpriteFrameCache::sheetIndex() {
    if (sheetIndex_) return *sheetIndex_;
    // An index that cannot be read stays empty until `clear` resets it.
    sheetIndex_.emplace();
    guarded("ResErr", [this] {
        const Json index = readJsonResource(kSheetIndexPath);
        for (const auto& [frame, sheet] : index.members()) sheetIndex_->emplace(frame, sheet.as<std::string>());
    });
    return *sheetIndex_;
}

}  // namespace morvask
