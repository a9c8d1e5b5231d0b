/*
 * Builds the top bar of a window once, in the constructor, and afterwards changes only its texts
 * and how they fit. setTitle fits the title to the room between the buttons and decides whether
 * the ornaments show; updateDiamondCount reads the player's count when called, as the bar itself
 * subscribes to no changes.
 */
#include "screens/common/window_title_bar.h"

#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/res/res_loader.h"

namespace morvask {

namespace {

/// The picture's glow hangs below the bar.
constexpr double kGlowHeight = 10;
constexpr Size kBarTitleSize{400, 40};
/// From the bar's centre to an ornament's.
constexpr double kOrnamentDistance = 132;
constexpr double kWidthBetweenOrnaments = 200;
constexpr double kWidestTitle = 284;
constexpr int kOrnamentOpacity = 120;
/// The diamond and the plus sign on the button's picture.
constexpr double kCountLeft = 44;
constexpr double kCountRight = 30;
constexpr std::int64_t kLargestInNormalSize = 1000000;

}  // namespace

WindowTitleBar::WindowTitleBar() {
    const auto back = add<Sprite>("borderTop.png");
    // Set before addOrnaments, which gives its layer this same size.
    setContentSize({back->getWidth(), back->getHeight() - kGlowHeight});
    REL::toParent(H::Center, V::Top, back);
    addOrnaments();

    uiCloseButton_ = add<Button>("", "closeWindowButton_normal.png");
    uiCloseButton_->setName("closeButton");
    REL::toParent(H::Right, V::Top, uiCloseButton_);

    uiDiamondButton_ = add<Button>("", "diamondButton_normal.png");
    uiDiamondButton_->setName("diamondButton");
    REL::toParent(H::Left, V::Top, uiDiamondButton_);
    uiDiamondButton_->onClick(this, [] { open(routes::Store{}); });
    uiDiamondCount_ = uiDiamondButton_->add<XMLLabel>("", std::nullopt, Size{}, H::Center, V::Middle);
    uiDiamondCount_->setIsSingleLine(true);
    REL::relParent(uiDiamondCount_, kCountLeft, kCountRight);

    uiTitleText_ = add<XMLLabel>("", CssStyles::windowTitle, kBarTitleSize, H::Center, V::Middle);
    uiTitleText_->setIsSingleLine(true);
    // Centred, so that a title scaled down by setTitle stays in the middle.
    uiTitleText_->setAnchorPoint(anchor::kCentre);
    REL::toParent(H::Center, V::Middle, uiTitleText_);
    updateDiamondCount();
}

void WindowTitleBar::setTitle(const std::string& title) {
    uiTitleText_->setString(title);
    // The width read next is that of the new text only once it is laid out.
    uiTitleText_->updateView();
    const double width = uiTitleText_->getTextWidth();
    // A width of 568 gives a scale of 0.5; over 200 and up to 284 the title keeps its size but the
    // ornaments go.
    uiTitleText_->setScale(width > kWidestTitle ? kWidestTitle / width : 1);
    ornaments_->setVisible(width <= kWidthBetweenOrnaments);
}

void WindowTitleBar::addOrnaments() {
    // One layer holds both ornaments, so setTitle hides them together.
    ornaments_ = add<Layout>(getContentSize());
    // -1 is the left ornament, 132 left of the centre, and 1 the mirrored right one.
    for (const int side : {-1, 1}) {
        const auto ornament =
            ornaments_->addChild(ResLoader::get().createAnimationSpriteRandom("windowTitleEff", true));
        ornament->setOpacity(kOrnamentOpacity);
        ornament->setFlippedX(side > 0);
        REL::toParent(H::Center, V::Middle, ornament, side * kOrnamentDistance);
    }
}

void WindowTitleBar::updateDiamondCount() {
    const std::int64_t count = PlayerInstance::get().getDiamond();
    // 1000000 itself still takes kGesNum20Value; 1000001 is the first to take the other.
    uiDiamondCount_->setString(Language::get(
        count > kLargestInNormalSize ? texts::common::kDefault14Value : texts::common::kGesNum20Value, count));
}

}  // namespace morvask
