/*
 * Builds the kinds of pop-up on one pattern: `show` opens one, and its `init` measures the content
 * with `updateCentent`, sizes the body by it, and then fits the other parts to that body. A
 * button's release ends in `finish`, which closes the pop-up with the flag for the caller's
 * callback. The toast has no buttons; `showSecond` decides both its close method and whether a
 * timer hides it.
 */
#include "ui/popups/mui_alter.h"

#include "base/scheduler.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "services/language.h"
#include "ui/res/sound_res.h"
#include "ui/text/xml_label.h"
#include "ui/ui_texts.h"
#include "ui/windows/window_guide.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr double kTitleBand = 66;
constexpr double kTitleHeight = 36;
constexpr double kTitleSideMargin = 20;
constexpr double kTitleTopMargin = 14;
constexpr double kButtonRow = 78;
constexpr double kButtonShift = 120;
/// The reflection under a long button may hang out of the content area.
constexpr double kButtonDrop = -16;

constexpr double kUntitledHeight = 333;

constexpr double kToastSideMargin = 4;
constexpr double kToastTopMargin = 14;

// Replaces any close method the caller gave. A `showSecond` of 0 gives `Any`, so a touch closes
// the toast; 1 or -1 gives `None`, which leaves the closing to the timer or to `hide`.
AlterOptions withToastCloseMethod(AlterOptions options) {
    options.triggerCloseMethod = options.showSecond == 0 ? CloseMethod::Any : CloseMethod::None;
    return options;
}

}  // namespace

Handle<MUIAlter> MUIAlter::show(AlterOptions options, const Handle<Node>& parent) {
    return open<MUIAlter>(std::move(options), parent);
}

MUIAlter::MUIAlter(AlterOptions options)
    : AbstractClipBackAlter{std::move(options), CloseMethod::Outside, DEFAULT_HEIGHT} {}

void MUIAlter::init() {
    // Without buttons the row takes no height and a long text gains it: on a screen 960 high a
    // text may reach 960 - 66 - 78 - 10 = 806 with buttons, and 884 without.
    const double buttonRow = options().flag == AlterButtons::None ? 0 : kButtonRow;
    // However long the text, the title and the buttons stay on the screen.
    const Size content = updateCentent(textFrame(), visibleSize().height - kTitleBand - buttonRow - kBottomMargin);
    // The row is added before the least height is applied, so a short text leaves the body as it
    // is: 50 + 78 = 128 still gives an area 226 high.
    frameContent({content.width, content.height + buttonRow}, kTitleBand, "alter_back.png");
    addTitle();

    if (options().flag == AlterButtons::Confirm) addButton(FLAG_OK, 0);
    if (options().flag == AlterButtons::CancelAndConfirm) {
        addButton(FLAG_NO, -kButtonShift);
        addButton(FLAG_OK, kButtonShift);
    }
}

void MUIAlter::addTitle() {
    const auto title = body()->add<XMLLabel>(options().title.value_or(Language::get(texts::ui::kNotice)),
                                             CssStyles::alterTitle, Size{0, kTitleHeight}, H::Center, V::Middle);
    // The side margins give the label its width, so the body must have been sized before.
    REL::relParent(title, kTitleSideMargin, kTitleSideMargin, kTitleTopMargin, SIZE_NIL);
}

void MUIAlter::addButton(AlterFlag result, double offsetX) {
    const bool confirms = result == FLAG_OK;
    const std::string caption = confirms ? options().confirmText.value_or(Language::get(texts::ui::kOk))
                                         : options().cancelText.value_or(Language::get(texts::ui::kCancel));
    const Handle<Widget> button = add<Button>(caption, confirms ? options().confirTtype : options().cancelType);
    button->setName(confirms ? "uiConfirmButton" : "uiCancelButton");
    REL::toParent(H::Center, V::Bottom, button, offsetX, kButtonDrop);

    // The guide points into the pop-ups under its veil. One above it is the guide's own question, whose buttons must
    // not take the place of those that a step waits for.
    if (WindowGuide* guide = WindowGuide::running();
        guide && options().zOrder.value_or(kPopUpOrder) <= kGuideMaskOrder) {
        guide->alterButtonMade(*button, confirms);
    }
    button->onClick(this, [this, button, result] {
        // Looked up again, since a guide may have started or ended after the button was made. It
        // hears of the release before `finish` starts the closing.
        if (WindowGuide* guide = WindowGuide::running()) guide->alterButtonReleased(*button);
        finish(result);
    });
}

Handle<MUIAlter_noTitle> MUIAlter_noTitle::show(AlterOptions options, const Handle<Node>& parent) {
    return open<MUIAlter_noTitle>(std::move(options), parent);
}

MUIAlter_noTitle::MUIAlter_noTitle(AlterOptions options)
    : AbstractClipBackAlter{std::move(options), CloseMethod::Any, kUntitledHeight} {}

void MUIAlter_noTitle::init() {
    // With no title band, the margin above equals the one below.
    frameContent(updateCentent(textFrame()), kBottomMargin, "alter_noTitle_back.png");
}

Handle<MUIAlter_custom> MUIAlter_custom::show(AlterOptions options, const Handle<Node>& parent) {
    return open<MUIAlter_custom>(std::move(options), parent);
}

MUIAlter_custom::MUIAlter_custom(AlterOptions options)
    : AbstractAlter{std::move(options), {CloseMethod::Any, SoundRes::SND_TIP_POP}} {}

void MUIAlter_custom::init() {
    // The body is exactly as large as the content. A text starts from a frame 1 high, so its
    // height comes from its lines alone.
    setContainerSize(updateCentent({visibleSize().width, 1}), 0, 0, 0);
}

Handle<MUIAlter_singleLine> MUIAlter_singleLine::show(AlterOptions options, const Handle<Node>& parent) {
    return open<MUIAlter_singleLine>(std::move(options), parent);
}

// `None` is a formal default here, as the options arrive with a close method set. The `false`
// leaves out the mask.
MUIAlter_singleLine::MUIAlter_singleLine(AlterOptions options)
    : AbstractAlter{withToastCloseMethod(std::move(options)),
                    {CloseMethod::None, SoundRes::SND_SINGLE_LINE_TIP_POP, false}} {}

void MUIAlter_singleLine::init() {
    // Made before the content because the picture's own size is the toast's least size. It is
    // stretched by `relParent` further down, once the body is sized, so `least` has to be read
    // before that.
    const auto back = body()->addChild(make<Scale9Sprite>("singleTipBack.png", Stretch::V3), -1);
    const Size least = back->getContentSize();
    const Size content = updateCentent(least);
    setContainerSize({std::max(content.width, least.width), std::max(content.height, least.height)}, kToastSideMargin,
                     kToastTopMargin, kToastTopMargin);
    REL::relParent(back);
    body()->setPosition({options().offsetX, options().offsetY});
}

void MUIAlter_singleLine::placeTopAt(double screenY) {
    // The body unfolds from its parent's middle, which is not scaled itself: the place is reckoned from there.
    const Node& unfolding = *body()->getParent();
    const double middle = unfolding.getParent()->convertToWorldSpace(unfolding.getPosition()).y;
    // Replaces the vertical offset and keeps the horizontal one. For a top edge at 700, a body 60
    // high and a middle at 480, y is 700 - 30 - 480 = 190: the centre stands at 670 and the top at
    // 700.
    body()->setPositionY(screenY - body()->getHeight() / 2 - middle);
}

void MUIAlter_singleLine::onEnter() {
    AbstractAlter::onEnter();
    if (options().showSecond > 0) Scheduler::get().timeOut({this, &MUIAlter_singleLine::hide}, options().showSecond);
}

}  // namespace morvask
