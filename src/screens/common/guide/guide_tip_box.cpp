/*
 * Builds a layer as large as the visible area, holding the adviser's figure, a bubble fitted to
 * its text and a skip button at the bubble's corner. `show` hands the layer to a pop-up as its
 * content and passes the caller's callbacks along. `init` works in a fixed order: the text gives
 * the bubble its size, and the bubble gives the text and the button their places. A tap on the
 * button asks first; the answer's callback closes the pop-up and then tells the manager to skip.
 */
#include "screens/common/guide/guide_tip_box.h"

#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/guide_float_tip_box.h"
#include "screens/common/secretary_generator.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

constexpr const char* kTipAdviser = "susy_clothing_1";
constexpr double kTextWidth = 344;
constexpr double kBubbleGrowth = 50;
constexpr double kBubbleLeft = 230;
constexpr double kBubbleTop = 140;
constexpr double kTipSkipOut = 8;

}  // namespace

GuideTipBox::GuideTipBox(std::string text) : Layout{visibleSize()}, text_{std::move(text)} {
    setName("guideTipBox");
}

Handle<GuideTipBox> GuideTipBox::show(const std::string& text, Callback<> closed, Callback<> closing) {
    const auto box = make<GuideTipBox>(text);
    // Unowned: it holds only the caller's callback, which checks its own owner.
    MUIAlter_custom::show({.info = box,
                           .callback = Callback<AlterFlag>::unowned([closed](AlterFlag) {
                               if (closed) closed();
                           }),
                           .beforeCloseCallback = std::move(closing)});
    return box;
}

void GuideTipBox::init() {
    if (auto figure = SecretaryGenerator::getFelt(kTipAdviser)) {
        figure->setAnchorPoint({0, 0});
        figure->setPosition({0, 0});
        addChild(std::move(figure));
    }
    uiTipBack_ = add<ImageView>("guideTipBack.png", Stretch::Nine);
    uiTipBack_->setLocalZOrder(1);
    // Read before the bubble is resized: the image's own height is the least the bubble may have.
    // A text 120 high asks for 170, and a taller image wins.
    const double lowest = uiTipBack_->getContentSize().height;
    uiTipText_ = add<XMLLabel>(text_, CssStyles::default26, Size{kTextWidth, 0});
    uiTipText_->setAutoSizeLabel(AutoSize::Height);
    uiTipText_->setLineSpacing(4);
    uiTipText_->setLocalZOrder(2);
    uiTipText_->updateView();
    const Size textSize = uiTipText_->getContentSize();
    const Size bubble{textSize.width + kBubbleGrowth, std::max(textSize.height + kBubbleGrowth, lowest)};
    uiTipBack_->setContentSize(bubble);
    uiTipBack_->setAnchorPoint({0, 1});
    uiTipBack_->setPosition({kBubbleLeft, getHeight() - kBubbleTop});
    // The bubble hangs from its top left corner, so its height comes off to reach the bottom left
    // one, from which the text and the button are placed.
    const Vec2 bubbleOrigin{kBubbleLeft, getHeight() - kBubbleTop - bubble.height};
    uiTipText_->setPosition(bubbleOrigin +
                            Vec2{(bubble.width - textSize.width) / 2, (bubble.height - textSize.height) / 2});

    uiSkipButton_ = add<Button>("", "guideCloseButton.png");
    uiSkipButton_->setName("guideSkip");
    uiSkipButton_->setLocalZOrder(3);
    const Size skip = uiSkipButton_->getContentSize();
    // Taken from the button's centre, its right edge stands 8 beyond the bubble's and its lower
    // edge 8 below the bubble's top.
    uiSkipButton_->setPosition({bubbleOrigin.x + bubble.width + kTipSkipOut - skip.width / 2,
                                bubbleOrigin.y + bubble.height + skip.height / 2 - kTipSkipOut});
    uiSkipButton_->onClick(this, &GuideTipBox::skipButtonHandler);
}

void GuideTipBox::setSkipButtonState(bool enabled) {
    uiSkipButton_->setEnabled(enabled);
    uiSkipButton_->setIsGray(!enabled);
}

void GuideTipBox::skipButtonHandler() {
    // The answer may come late, so the callback holds a handle that it can test, not the bare
    // pointer.
    const Handle<Node> self{this};
    // Unowned: the tip's pop-up may have gone by the answer; it is closed quietly and the guide skips.
    askToSkipGuide(Callback<>::unowned([self] {
        if (self) AbstractAlter::hideAround(*self, true);
        if (BGMgr* manager = BGMgr::find()) manager->skip();
    }));
}

}  // namespace morvask
