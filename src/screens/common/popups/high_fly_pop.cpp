/*
 * Builds a small form with two number boxes and keeps what they yield in the public `posX` and
 * `posY`. `init()` calls `addCoordinate()` once per axis, and each box writes to its optional when
 * editing ends, so a value is present only after its own box has been edited.
 */
#include "screens/common/popups/high_fly_pop.h"

#include <algorithm>
#include <charconv>

#include "protocol/world/map_cell.h"
#include "screens/common/texts/world_texts.h"
#include "services/language.h"
#include "ui/input_box.h"
#include "ui/popups/popup_parts.h"

namespace morvask {

namespace {

constexpr Size kHighFlySize{popup::kWidth, 180};
constexpr Rect kHint{24, 96, 496, 72};
constexpr double kLeftOfX = 64;
constexpr double kLeftOfY = 292;
constexpr double kRowBottom = 26;
constexpr Size kHighFlyCaption{40, 60};
constexpr Size kHighFlyBox{148, 60};
constexpr int kMostDigits = 6;
constexpr double kFontSize = 20;

/// A whole number on the map; what is no number counts as the map's far edge.
int coordinateOf(std::string_view text) {
    // The whole text must parse: "12a" stops early and an empty text fails, so both give
    // `kWorldSize`. A parsed number is clamped, so "0" and "-5" become 1.
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [parsed, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || parsed != end) return kWorldSize;
    return std::clamp(value, 1, kWorldSize);
}

}  // namespace

void HighFlyPop::init() {
    setContentSize(kHighFlySize);
    popup::addText(*this, Language::get(texts::world::kEnterCoordinates), kHint, H::Center);
    addCoordinate("boxX", "uy73", kLeftOfX, posX);
    addCoordinate("boxY", "uy74", kLeftOfY, posY);
}

void HighFlyPop::addCoordinate(std::string name, std::string_view captionKey, double left, std::optional<int>& value) {
    popup::addText(*this, Language::get(captionKey), {{left, kRowBottom}, kHighFlyCaption});
    const auto box = add<InputBox>(kHighFlyBox);
    box->setName(std::move(name));
    box->setPosition(Vec2{left + kHighFlyCaption.width, kRowBottom} + kHighFlyBox.centre());
    box->setInputMode(InputMode::Numeric);
    box->setMaxLength(kMostDigits);
    box->setFontSize(kFontSize);
    // `value` refers to `posX` or `posY`, so this object must outlive the listener. The corrected
    // number is written back so that the box shows what was stored.
    listen(*box, EditBox::ENDED, [&value](EditBox& edited) {
        value = coordinateOf(edited.getText());
        edited.setText(std::to_string(*value));
    });
}

}  // namespace morvask
