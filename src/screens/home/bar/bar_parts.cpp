/*
 * Provides the pieces that the home page's bars share: the shortcut button with its pressed
 * overlay and caption, the red tag, the glow and the entry slide. Captions and tags are created
 * only when first needed, and a missing effect leaves the icon without decoration. The entry slide
 * is driven by two HomePageManager messages, one to start moving and one to drop the shield.
 */
#include "screens/home/bar/bar_parts.h"

#include "base/unit_conversion.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "ui/effect_sprites.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

constexpr Size kCaptionSize{100, 26};
constexpr CssStyle kCaptionStyle{.size = 16, .color = CssStyles::_white};
/// Over any glow.
constexpr int kCaptionOrder = 1;
constexpr int kTagOrder = 2;
constexpr const char* kTagName = "promptTag";

}  // namespace

BarButton::BarButton(std::string name, const std::string& image, const std::string& pressed) : Button{{}, image} {
    setName(std::move(name));
    // Created hidden and kept for the button's lifetime; a change of highlight only toggles its
    // visibility.
    pressedFrame_ = add<Sprite>(pressed);
    pressedFrame_->setVisible(false);
    REL::toParent(H::Center, V::Middle, pressedFrame_);
}

void BarButton::setCaption(const std::string& text) {
    // The label is made with the first text and reused, so a countdown can call this every second.
    if (!caption_) {
        caption_ = addChild(make<XMLLabel>("", kCaptionStyle, kCaptionSize, H::Center, V::Middle), kCaptionOrder);
        REL::toParent(H::Center, V::Bottom, caption_);
    }
    caption_->setString(text);
}

void BarButton::onHighlightChanged() {
    pressedFrame_->setVisible(isHighlighted());
}

std::string countdownText(double seconds) {
    // Clamped first: -3 seconds, from an offer that has just run out, are formatted as 0.
    return UnitConversion::timeCount2(std::max(seconds, 0.0));
}

void showPromptTag(const Handle<Node>& button, bool isDue, double inset) {
    // Found by name on the button itself, so callers keep no handle. On a button 100 wide an inset
    // of 20 puts the dot at x = 80.
    Handle<Node> tag = button->findChild(kTagName);
    keepWhile(isDue, tag, [&]() -> Handle<Node> {
        const auto dot = Effects::getEff("promptEffect");
        // An empty result adds nothing, and the next call while the tag is due tries again.
        if (!dot) return {};
        dot->setName(kTagName);
        dot->setPosition({button->getWidth() - inset, button->getHeight() - inset});
        return button->addChild(dot, kTagOrder);
    });
}

Handle<Node> addGlow(const Handle<Node>& icon, NodePtr effect, double scale) {
    if (!effect) return {};
    effect->setName("glow");
    effect->setScale(scale);
    effect->setPosition(icon->getContentSize().centre());
    return icon->addChild(std::move(effect));
}

void joinEntryEffect(Widget& shield, const Handle<Node>& part, Vec2 offset) {
    using Message = HomePageManager::noticeMessage;
    // Read before the shift, as this is the place to which the part returns.
    const Vec2 home = part->getPosition();
    part->setPosition(home + offset);
    part->listen(HomePageManager::get(), Message::enterEffectMainStage, [part, home] {
        // If the start effect lasts 2 seconds, the part waits 1.5 and slides for 0.5, so both end
        // together. With an effect shorter than the slide the wait is 0 and the part arrives
        // later.
        const double wait = std::max(HomePageManager::get().getStartEffectTime() - kEnterEffectTime, 0.0);
        part->runAction(act::delay(wait).then(act::moveTo(kEnterEffectTime, home)));
        awaitActionsOf(part);
    });
    shield.setTouchEnabled(true);
    shield.listen(HomePageManager::get(), Message::enterEffectComplete, [&shield] { shield.setTouchEnabled(false); });
}

}  // namespace morvask
