/*
 * Lays out a text bubble with a skip button at one corner and tells in advance where both would
 * stand. The constructor builds the parts once; each setCoordinate call then measures the text,
 * sizes the bubble from it and places everything anew. boxesAt repeats that geometry without
 * moving anything, using the size left by the last setCoordinate, so that call has to come first.
 * A tap on the button asks for confirmation before the guide is skipped.
 */
#include "screens/common/guide/guide_float_tip_box.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/texts/guide_texts.h"
#include "services/language.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr double kFloatSideMargin = 60;
constexpr double kFloatTopMargin = 20;
// The button sticks out this far past the bubble's side and overlaps its upper or lower edge by as
// much.
constexpr double kFloatSkipOut = 8;

/// Whether the skip button stands at the right of a bubble centred at `x`.
bool isSkipOnRight(double x, GuideFloatTipBox::SkipSide side) {
    // Expects the centre already clamped to the screen; exactly in the middle counts as the left
    // half.
    const bool awayFromLeftEdge = x <= visibleSize().width / 2;
    return side == GuideFloatTipBox::SkipSide::AwayFromEdge ? awayFromLeftEdge : !awayFromLeftEdge;
}

}  // namespace

void askToSkipGuide(Callback<> confirmed) {
    MUIAlter::show({.info = Language::get(texts::guide::kSkipGuide),
                    .flag = AlterButtons::CancelAndConfirm,
                    .zOrder = kGuideSkipOrder,
                    .callback = MUIPop::whenConfirmed(std::move(confirmed))});
}

GuideFloatTipBox::GuideFloatTipBox() {
    setName("guideFloatTip");
    uiBack_ = add<ImageView>("guideTipBack.png", Stretch::Nine);
    uiText_ = add<XMLLabel>("", CssStyles::default24);
    uiText_->setAutoSizeLabel(AutoSize::Both);
    uiText_->setHAlign(H::Center);
    uiSkipButton_ = add<Button>("", "guideCloseButton.png");
    uiSkipButton_->setName("guideSkip");
    uiSkipButton_->setLocalZOrder(2);
    uiSkipButton_->onClick(this, &GuideFloatTipBox::skipButtonHandler);
}

void GuideFloatTipBox::skipButtonHandler() {
    // Unowned: the tip goes with the mask while the question is open.
    askToSkipGuide(Callback<>::unowned([] {
        // Looked up when the answer comes, since the manager may be gone by then.
        if (BGMgr* manager = BGMgr::find()) manager->skip();
    }));
}

void GuideFloatTipBox::setCoordinate(const std::string& text, Vec2 point, double rotation, double lineWidth,
                                     SkipSide side) {
    // Set on every call, because one box may be laid out first on one line and then wrapped. Mode,
    // width and string must all be in place before updateView, or the size read below would be
    // stale.
    uiText_->setAutoSizeLabel(lineWidth > 0 ? AutoSize::Height : AutoSize::Both);
    if (lineWidth > 0) uiText_->setContentSize({lineWidth, 0});
    uiText_->setString(text);
    uiText_->updateView();
    const Size textSize = uiText_->getContentSize();
    // A text of 200 by 30 gives a bubble of 320 by 70.
    const Size bubble{textSize.width + 2 * kFloatSideMargin, textSize.height + 2 * kFloatTopMargin};
    setContentSize(bubble);
    uiBack_->setContentSize(bubble);
    uiBack_->setPosition(bubble.centre());
    const bool above = rotation == 0;
    // The point touches the middle of the bubble's lower edge when it lies above, of its upper
    // edge when below.
    setAnchorPoint({0.5, above ? 0.0 : 1.0});

    const double screenWidth = visibleSize().width;
    // The inner max keeps the upper limit from falling under the lower one, which std::clamp
    // forbids. With a screen 1000 wide and a bubble of 300, x = 50 becomes 150; a bubble wider
    // than the screen starts at its left edge.
    point.x = std::clamp(point.x, bubble.width / 2, std::max(bubble.width / 2, screenWidth - bubble.width / 2));
    const bool skipOnRight = isSkipOnRight(point.x, side);
    setPosition(point);
    uiText_->setPosition({(bubble.width - textSize.width) / 2, (bubble.height - textSize.height) / 2});

    const Size skip = uiSkipButton_->getContentSize();
    const double x = skipOnRight ? bubble.width - skip.width / 2 + kFloatSkipOut : skip.width / 2 - kFloatSkipOut;
    const double y = above ? bubble.height + skip.height / 2 - kFloatSkipOut : -skip.height / 2 + kFloatSkipOut;
    uiSkipButton_->setPosition({x, y});
    uiSkipButton_->setFlippedY(!above);
    uiSkipButton_->setFlippedX(!skipOnRight);
}

double GuideFloatTipBox::textWidth() const {
    return uiText_->getTextWidth();
}

// Any change to the margins, clamping or button offsets in setCoordinate must be made here too, or
// places would be weighed by boxes that differ from those drawn.
std::pair<Rect, Rect> GuideFloatTipBox::boxesAt(Vec2 point, double rotation, SkipSide side) const {
    // As `setCoordinate` places them.
    const Size bubble = getContentSize();
    const double screenWidth = visibleSize().width;
    point.x = std::clamp(point.x, bubble.width / 2, std::max(bubble.width / 2, screenWidth - bubble.width / 2));
    const bool above = rotation == 0;
    const Rect back{point.x - bubble.width / 2, above ? point.y : point.y - bubble.height, bubble.width, bubble.height};
    const Size skip = uiSkipButton_->getContentSize();
    const double x = isSkipOnRight(point.x, side) ? back.right() + kFloatSkipOut - skip.width : back.x - kFloatSkipOut;
    const double y = above ? back.top() - kFloatSkipOut : back.y + kFloatSkipOut - skip.height;
    return {back, Rect{x, y, skip.width, skip.height}};
}

}  // namespace morvask
