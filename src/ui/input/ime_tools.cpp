/*
 * Puts a tap-catching layer over the scene while a field is edited, and can lift the scene above
 * the keyboard. show builds on showWithAppointFather, and hide undoes both; the full-screen line
 * editor is separate and uses none of the singleton's state.
 */
#include "ui/input/ime_tools.h"

#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "ui/z_order.h"

namespace morvask {

namespace {

constexpr double kRaiseSeconds = 0.3;

constexpr Color kDimming{0, 0, 0, 100};
constexpr int kLineLength = 40;
constexpr double kLineFontSize = 30;
constexpr double kLineHeight = 50;
constexpr double kLineMargin = 10;

}  // namespace

void IMETools::show(const Handle<EditBox>& target, double height) {
    // While a mask is up, a further call changes neither the target nor the height.
    if (mask_) return;
    showWithAppointFather(target, runningScene());
    // This call resets isRaised_, so the flag must be set after it. hide reads the flag to decide
    // whether to move the scene back.
    isRaised_ = height > 0;
    if (isRaised_) runningScene().runAction(act::moveTo(kRaiseSeconds, {0, height}));
}

void IMETools::showWithAppointFather(const Handle<EditBox>& target, Node& parent) {
    if (mask_) return;
    target_ = target;
    isRaised_ = false;
    mask_ = parent.addOwnChild(make<Layout>(), kKeyboardMaskOrder);
    REL::relScreen(mask_);
    mask_->onClick(this, &IMETools::hide);
}

void IMETools::hide() {
    if (!mask_) return;
    mask_->removeFromParent();
    // The field may have gone while the mask was up.
    if (target_) target_->endEditing();
    if (isRaised_) runningScene().runAction(act::moveTo(kRaiseSeconds, {}));
}

void IMETools::showFullScreenEdit(Callback<const std::string&> onEntered) {
    const auto layer = runningScene().addChild(make<Layout>(visibleSize()), kPopUpOrder);
    layer->setBackGroundColor(kDimming);

    // The margin counts on both sides: a screen 640 wide gives a field of 620.
    const auto field = layer->add<EditBox>(Size{visibleSize().width - 2 * kLineMargin, kLineHeight}, nullptr);
    REL::toParent(H::Center, V::Middle, field);
    field->setMaxLength(kLineLength);
    field->setFontSize(kLineFontSize);
    field->listen(*field, EditBox::BEGAN, [] { logInfo("打开输入法"); });
    field->listen(*field, EditBox::ENDED, [] { logInfo("关闭输入法"); });
    field->beginEditing();

    layer->onClick(layer.get(), [layer, field, onEntered = std::move(onEntered)] {
        // The text is read and handed over before the layer goes, because the field is its child.
        onEntered(field->getText());
        layer->removeFromParent();
    });
}

}  // namespace morvask
