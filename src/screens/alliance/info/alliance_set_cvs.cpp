/*
 * Puts two captioned text boxes on the screen with one input field shared between them, and sends
 * both texts in a single request. A tap on a box brings the field from its parking place to just
 * under that box, and each change is copied at once into the box's label. The labels are therefore
 * the working copy, and saving reads them and not the field. editing_ holds the box being typed
 * into and must be null before another box can take the field.
 */
#include "screens/alliance/info/alliance_set_cvs.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/alliance/alliance_requests.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/common/held_button.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

using namespace alliance::layout;

constexpr double kSetInset = 20;
constexpr double kFontSize = 22;
constexpr double kBoxHeight = 190;
constexpr double kSetTextInset = 10;
constexpr double kFieldHeight = 50;
/// Beside the screen's edges.
constexpr double kFieldMargin = 20;
/// Where the field waits while nothing is edited.
constexpr Vec2 kParked{-10000, -10000};

}  // namespace

void AllianceSetCvs::init() {
    setName("allianceSetCvs");
    setTouchEnabled(true);
    const MyAllianceInfo& record = alliance::mine();
    // addBox lowers this by what it has used, so the notice lands under the declaration. At a
    // height of 600 the first caption hangs from 580, and each box then takes kCaptionHeight +
    // 190.
    double top = getHeight() - kSetInset;
    dec_ = addBox(texts::alliance::kDeclaration, record.dec.value_or(""), top, "setDeclaration");
    notice_ = addBox(texts::alliance::kNotice, record.notice, top, "setNotice");

    const auto save = add<Button>(Language::get(texts::alliance::kSave), ButtonType::Blue);
    save->setName("setSave");
    REL::toParent(H::Center, V::Bottom, save, 0, kSetInset);
    onClickHeld(*save, {this, &AllianceSetCvs::save});

    editBox_ = addOwn<InputBox>(Size{640 - 2 * kFieldMargin, kFieldHeight});
    editBox_->setName("setField");
    editBox_->setIsShowMask(true);
    editBox_->setLocalZOrder(1);
    editBox_->setPosition(kParked);

    // Only an absent declaration is fetched; one that is present but empty counts as known.
    if (record.dec) return;
    exec(GetAllianceDetailCommand{record.id}, {this, [this](ReturnCode state, const protocol::AllianceDetail& reply) {
                                                   if (state != ReturnCode::SUCCESS)
                                                       return alliance::showFailure(state);
                                                   dec_->setString(reply.dec);
                                               }});
}

Handle<Label> AllianceSetCvs::addBox(const char* caption, const std::string& text, double& top,
                                     const std::string& name) {
    top -= kCaptionHeight;
    alliance::addText(*this, Language::get(caption), {getWidth() - 2 * kSetInset, kCaptionHeight}, {kSetInset, top},
                      H::Left, CssStyles::yellow24);
    top -= kBoxHeight;
    const auto frame = add<ImageView>("inputBoxBack.png", Stretch::Nine);
    frame->setContentSize({getWidth() - 2 * kSetInset, kBoxHeight});
    frame->setPosition({getWidth() / 2, top + kBoxHeight / 2});
    const auto label = frame->add<Label>(text, kFontSize);
    label->setName(name);
    label->setDimensions({frame->getWidth() - 2 * kSetTextInset, kBoxHeight - 2 * kSetTextInset});
    label->setAlignment(H::Left, V::Top);
    label->setAnchorPoint({0, 0});
    label->setPosition({kSetTextInset, kSetTextInset});
    frame->onClick(this, [this, label] {
        // dec_ is read at the tap, not here: while the first box is being built, dec_ has not been
        // assigned yet.
        edit(label, label == dec_ ? GameCfg::ALLIANCE_DEC_CHAR_LIMIT : GameCfg::ALLIANCE_NOTICE_CHAR_LIMIT);
    });
    return label;
}

void AllianceSetCvs::edit(const Handle<Label>& box, int limit) {
    // A tap on either box is ignored until the field reports ENDED, so one editing never runs into
    // the next.
    if (editing_) return;
    editing_ = box;
    const Rect boxArea = box->getParent()->getWorldBox();
    // The field's centre goes half its height under the frame: a lower edge at world y 400 gives
    // 375, and the field covers 350 to 400.
    const Vec2 below = convertToNodeSpace({640.0 / 2, boxArea.y - kFieldHeight / 2});
    editBox_->setPosition(below);
    editBox_->setMaxLength(limit);
    // Filled before the CHANGED listener is attached, so only later changes are written back to
    // the box.
    editBox_->setText(box->getString());
    listen(*editBox_, EditBox::CHANGED, [this] {
        if (editing_) editing_->setString(editBox_->getText());
    });
    listen(*editBox_, EditBox::ENDED, &AllianceSetCvs::endEditing);
    editBox_->beginEditing();
}

void AllianceSetCvs::endEditing() {
    // edit attaches both listeners at each opening, so each end takes them off again.
    editBox_->removeEventListener(EditBox::CHANGED, this);
    editBox_->removeEventListener(EditBox::ENDED, this);
    editBox_->setPosition(kParked);
    editing_ = nullptr;
}

void AllianceSetCvs::save() {
    exec(SetAlliacneInfoCommand{{.dec = getEditedDec(), .notice = getEditedNotice()}},
         {this, [this](ReturnCode state) {
              // After a failure the window stays open with the texts as edited, ready for another
              // try.
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              alliance::showSuccess(Language::get(texts::alliance::kSaved));
              AbstractAlter::hideAround(*this);
          }});
}

}  // namespace morvask
