/*
 * Builds an image button from the `BaseButton` behaviour plus a caption and an icon that are
 * created on demand. `images_` and `captionPlace_` hold the wanted state, and `placeParts` and
 * `placeCaption` derive the layout from them whenever images, parts or size change. Pressing and
 * tinting stay with the behaviour, which finds the parts by their names.
 */
#include "ui/buttons/button.h"

#include <array>

#include "base/string_utils.h"
#include "engine/scene/rel.h"

namespace morvask {

namespace {

constexpr double kCaptionMargin = 2;
/// The reflection below the key of the normal and the long images.
constexpr double kReflectionHeight = 30;
constexpr double kIconIndent = 10;
constexpr double kPairedIconIndent = 40;
constexpr double kPairedCaptionIndent = 60;

// The two halves of an image name, joined by `imagesOf`.
struct Stock {
    const char* shape;
    const char* colour;
};

/// In the order of ButtonType.
constexpr std::array<Stock, 15> kStock{{
    {"bigButton", "green"},
    {"bigButton", "yellow"},
    {"bigButton", "purple"},
    {"bigButton", "gray"},
    {"button", "blue"},
    {"button", "green"},
    {"button", "yellow"},
    {"button", "purple"},
    {"button", "gray"},
    {"longButton", "green"},
    {"longButton", "yellow"},
    {"longButton", "purple"},
    {"longButton", "red"},
    {"longButton", "blue"},
    {"longButton", "gray"},
}};

// The test is on the start of the name, so `bigButton_` images do not count, nor does a path with
// a folder in front.
bool hasReflection(const std::string& image) {
    return image.starts_with("button_") || image.starts_with("longButton_");
}

}  // namespace

ButtonImages imagesOf(ButtonType type) {
    // The enum starts at 1. A value of 0 wraps around to a huge index and, like one above 15,
    // falls back to the first entry.
    const auto index = static_cast<std::size_t>(type) - 1;
    const Stock& stock = kStock[index < kStock.size() ? index : 0];
    // The pressed image depends on the shape alone: `LongRed` is 13, so index 12, and gives
    // `longButton_red_normal.png` with `longButton_general_down.png`.
    return {fmt::format("{}_{}_normal.png", stock.shape, stock.colour),
            fmt::format("{}_general_down.png", stock.shape)};
}

Button::Button(const std::string& text, ButtonType type, const std::string& icon)
    : Button{text, imagesOf(type).normal, imagesOf(type).pressed, icon} {}

// The behaviour must exist before the body runs, since `setTextures` passes the images to it. The
// widget owns it, so the reference lasts as long as the button.
Button::Button(const std::string& text, const std::string& normal, const std::string& pressed, const std::string& icon)
    : behaviour_{BaseButton::extend(this)} {
    setTextures(normal, pressed);
    setButtonPic(icon);
    setString(text);
}

void Button::setTextures(const std::string& normal, const std::string& pressed) {
    images_ = {normal, pressed};
    behaviour_.setTextures(normal, pressed);
    // The name of the normal image decides whether the caption is raised, so new images can move
    // it.
    placeCaption(captionPlace_);
}

void Button::setType(ButtonType type) {
    const ButtonImages images = imagesOf(type);
    setTextures(images.normal, images.pressed);
}

// No other method resets `iconBesideCaption_`: the icon keeps its wider indent even if the caption
// is later centred.
void Button::setButtonState(const std::string& normal, const std::string& pressed) {
    captionPlace_ = CaptionPlace::BesideIcon;
    iconBesideCaption_ = true;
    setTextures(normal, pressed);
    placeParts();
}

void Button::setString(const std::string& text) {
    // A blank text creates no label, but it does clear one that exists.
    if (uiText_ || !isBlank(text)) showCaption()->setString(text);
}

Handle<XMLLabel> Button::showCaption() {
    if (!uiText_) {
        uiText_ = add<XMLLabel>("", CssStyles::buttonText);
        // This name is how `BaseButton` finds the caption to tint it; the icon's name below does
        // the same.
        uiText_->setName("uiText");
        placeCaption(captionPlace_);
    }
    return uiText_;
}

void Button::setButtonPic(const std::string& icon) {
    // An empty name keeps the present icon; use `setPicVisible` to hide it.
    if (icon.empty()) return;
    if (uiIcon_) return uiIcon_->loadTexture(icon);
    uiIcon_ = add<ImageView>(icon);
    uiIcon_->setName("uiIcon");
    placeParts();
}

void Button::setTextVisible(bool visible) {
    if (uiText_) uiText_->setVisible(visible);
}

void Button::setPicVisible(bool visible) {
    if (uiIcon_) uiIcon_->setVisible(visible);
}

void Button::setTextCenter() {
    placeCaption(CaptionPlace::Centre);
}

void Button::setTextShadow() {
    placeCaption(CaptionPlace::Raised);
}

void Button::setDownState() {
    // Only the behaviour gets the swapped images. `images_` keeps the real pair, from which
    // `setNormalState` restores the look.
    behaviour_.setTextures(images_.pressed, images_.pressed);
    setTouchEnabled(false);
}

void Button::setNormalState() {
    behaviour_.setTextures(images_.normal, images_.pressed);
    setTouchEnabled(true);
}

void Button::onResize() {
    ImageView::onResize();
    placeParts();
}

void Button::placeParts() {
    REL::toParent(H::Left, V::Middle, uiIcon_, iconBesideCaption_ ? kPairedIconIndent : kIconIndent);
    placeCaption(captionPlace_);
}

void Button::placeCaption(CaptionPlace place) {
    // Kept even without a label, so that `showCaption` can apply it to a caption made later.
    captionPlace_ = place;
    if (!uiText_) return;
    const bool besideIcon = place == CaptionPlace::BesideIcon;
    // By default `button_blue_normal.png` gets a last margin of 30 and
    // `bigButton_green_normal.png` one of 2. `Centre` forces 2 and `Raised` forces 30 on any
    // image, while `BesideIcon` still follows the image.
    const bool raised =
        place == CaptionPlace::Raised || (place != CaptionPlace::Centre && hasReflection(images_.normal));
    uiText_->setAlign(besideIcon ? H::Left : H::Center, V::Middle);
    REL::relParent(uiText_, besideIcon ? kPairedCaptionIndent : kCaptionMargin, kCaptionMargin, kCaptionMargin,
                   raised ? kReflectionHeight : kCaptionMargin);
}

}  // namespace morvask
