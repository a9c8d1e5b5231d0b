/*
 * Builds the head, the speech bubble and the close mark, and fits them to each text. The
 * constructor leaves the text empty; `say` sets it, sizes the bubble and places the mark. The
 * choice to stop the reminders is kept in the shared settings, not in the node, so
 * `isResourceHintClosed` needs no bubble.
 */
#include "screens/base/secretary_bubble.h"

#include "engine/scene/rel.h"
#include "game/states/set_states.h"
#include "screens/base/base_texts.h"
#include "screens/common/actions/profile_command.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kBubbleLeft = 140;
constexpr Vec2 kTextMargin{20, 10};
/// From the bubble's top right corner to the close mark's.
constexpr Vec2 kCloseOverhang{9, 30};

void closeResourceHint() {
    // The flag comes first, as the command is given no value of its own.
    SetStates::get().setCommonState.setClosedValue(true, SetCommonState::CLOSE_OPEN_NEW_RESOURCE);
    Command::SetCommonCommand();
}

void askToClose() {
    // Unowned: it captures nothing.
    MUIPop::MUIImmediate(Language::get(texts::base::kTurnOffRemindersAbout), Callback<>::unowned(closeResourceHint));
}

void makeButton(const Handle<Widget>& widget, std::string name, Callback<> tapped) {
    widget->setName(std::move(name));
    BaseButton::extend(widget);
    widget->onClick(std::move(tapped));
}

}  // namespace

SecretaryBubble::SecretaryBubble(double textWidth, const Callback<>& tapped) {
    head_ = add<ImageView>("secretBigger.png");
    head_->setAnchorPoint(anchor::kBottomLeft);
    makeButton(head_, "secretHead", tapped);

    bubble_ = add<ImageView>("guideTipBack.png", Stretch::Nine);
    // Anchored at the middle of its left edge, the bubble grows equally up and down around the
    // head's middle as the text gets taller.
    bubble_->setAnchorPoint(anchor::kLeft);
    bubble_->setPosition({kBubbleLeft, head_->getHeight() / 2});
    makeButton(bubble_, "secretBubble", tapped);

    content_ = bubble_->add<XMLLabel>("", std::nullopt, Size{textWidth, 0});
    content_->setAutoSizeLabel(AutoSize::Height);
    content_->setPosition(kTextMargin);

    closeBtn_ = add<ImageView>("homeRightTopClose.png");
    makeButton(closeBtn_, "secretClose", {this, askToClose});
}

void SecretaryBubble::say(const std::string& text, bool isClosable) {
    content_->setString(text);
    // Lays out the new text before its size is read below. A text of 200 by 50 gives a bubble of
    // 240 by 70.
    content_->updateView();
    bubble_->setContentSize({content_->getWidth() + 2 * kTextMargin.x, content_->getHeight() + 2 * kTextMargin.y});
    closeBtn_->setVisible(isClosable);
    // Comes after the resizing, because the mark hangs on the bubble's top right corner, which
    // moves with the text.
    REL::toOther(H::Right, V::Top, closeBtn_, bubble_, -kCloseOverhang.x, -kCloseOverhang.y);
}

bool SecretaryBubble::isResourceHintClosed() {
    return SetStates::get().setCommonState.getClosedValue(SetCommonState::CLOSE_OPEN_NEW_RESOURCE);
}

}  // namespace morvask
