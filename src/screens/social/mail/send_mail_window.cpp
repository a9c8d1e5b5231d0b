/*
 * Lets the player write a mail to one recipient or to the whole alliance. The edited text lives in
 * name_, theme_ and content_, which the input boxes' listeners keep up to date, and send() reads
 * those fields rather than the boxes. The body is typed into a separate input box that waits off
 * the screen and is brought in by a tap on the text. A name picked from the friend list arrives
 * through a SocialManager event.
 */
#include "screens/social/mail/send_mail_window.h"

#include "base/string_utils.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/social/social_manager.h"
#include "rules/game_cfg.h"
#include "screens/common/actions/social_command.h"
#include "screens/social/friends/friend_picker.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"

namespace morvask {
namespace {

namespace txt = texts::social;

constexpr double kLineHeight = 60;
constexpr double kLabelWidth = 150;
constexpr double kMargin = 14;
constexpr double kBodyBoxHeight = 50;
constexpr double kSendBarHeight = 110;

// The first `count` characters of a text. Callers compare the result with what they passed to see
// whether something was cut.
std::string capped(std::string_view text, int count) {
    return StringUtils::getCountChar(text, count).head;
}

}  // namespace

void SendMailWindow::init() {
    setWindowTitle(Language::get(txt::kWriteTitle));
    // Must come first: _showData() writes to the fields made here, and _setButton() finds the send
    // button by the name given here.
    _getWidget();
    _showData();
    _setButton();
    listen(SocialManager::get(), SocialManager::EVT_ONE_FRIEND_REFRESH, &SendMailWindow::setFriend);
}

void SendMailWindow::_getWidget() {
    const Size area = uiContainer()->getContentSize();
    const double width = area.width - 2 * kMargin;
    const double top = area.height - kMargin;

    const auto recipient = add<Button>(Language::get(txt::kToLabel), "privateBottom.png");
    recipient->setName("mailRecipient");
    recipient->setPosition({kMargin + kLabelWidth / 2, top - kLineHeight / 2});
    if (tag_ == Mode::Alliance) {
        // An alliance mail has no recipient to pick: the key stays in its place but shows that it does nothing.
        recipient->setIsGray(true);
        recipient->setEnabled(false);
    } else {
        // The picker gets no callback; setFriend() takes the chosen name from the event that
        // init() listens to.
        recipient->onClick(this, [] { FriendLsitView::open(); });
    }
    nameField_ = add<InputBox>(Size{width - kLabelWidth - 10, 50});
    nameField_->setName("mailName");
    nameField_->setPosition({kMargin + kLabelWidth + 10 + nameField_->getWidth() / 2, top - kLineHeight / 2});

    const auto subject = add<XMLLabel>(Language::get(txt::kSubjectLabel), CssStyles::default24,
                                       Size{kLabelWidth, kLineHeight}, H::Center, V::Middle);
    subject->setPosition({kMargin, top - 2 * kLineHeight - 6});
    themeField_ = add<InputBox>(Size{width - kLabelWidth - 10, 50});
    themeField_->setName("mailTheme");
    themeField_->setPosition({nameField_->getPosition().x, top - 1.5 * kLineHeight - 6});

    const double bodyTop = top - 2 * kLineHeight - 20;
    const Size bodySize{width, bodyTop - kSendBarHeight};
    const auto frame = add<ImageView>("inputBoxBack.png", Stretch::Nine);
    frame->setContentSize(bodySize);
    frame->setPosition({area.width / 2, kSendBarHeight + bodySize.height / 2});
    body_ = add<XMLTextArea>("", CssStyles::default24, Size{bodySize.width - 20, bodySize.height - 20});
    body_->setName("mailBody");
    body_->setPosition({kMargin + 10, kSendBarHeight + 10});
    // Lies over the whole frame, so a tap on its border or on empty space starts editing just as a
    // tap on the text does.
    bodyArea_ = add<Layout>(bodySize);
    bodyArea_->setName("mailBodyArea");
    bodyArea_->setPosition({kMargin, kSendBarHeight});
    bodyArea_->setTouchEnabled(true);
    bodyArea_->onClick(this, &SendMailWindow::editBody);

    // Off the screen while it is not in use.
    bodyBox_ = addOwn<InputBox>(Size{visibleSize().width - 10, kBodyBoxHeight});
    bodyBox_->setName("mailBodyBox");
    bodyBox_->setIsShowMask(true);
    // The position is the box's centre: at -50 with a height of 50 it spans -75 to -25, wholly
    // below the screen.
    bodyBox_->setPosition({visibleSize().width / 2, -kBodyBoxHeight});

    const auto sendButton = add<Button>("", ButtonType::Yellow, "sendEMailIcon.png");
    sendButton->setName("mailSend");
    sendButton->setPosition({area.width / 2, kSendBarHeight / 2});
}

void SendMailWindow::_showData() {
    if (tag_ == Mode::Alliance) {
        nameField_->setText(Language::get(txt::kWholeAlliance));
        nameField_->setTouchEnabled(false);
        // An alliance mail is sent without a name. The field shows a caption, which must not be
        // kept as a recipient.
        name_.clear();
        return;
    }
    nameField_->setText(name_);
    // The subject handed in, such as that of a mail being answered, may be over the limit, so
    // field and box both get the cut text.
    themeField_->setText(theme_ = capped(theme_, GameCfg::MAIL_THEME_LIMIT));
}

void SendMailWindow::_setButton() {
    child<Button>("mailSend")->onClick(this, &SendMailWindow::send);
    nameField_->addEventListener(EditBox::CHANGED, this, [this](EditBox& box) { name_ = box.getText(); });
    themeField_->addEventListener(EditBox::CHANGED, this, [this](EditBox& box) {
        theme_ = capped(box.getText(), GameCfg::MAIL_THEME_LIMIT);
        // Written back only if something was cut. A setText that raises CHANGED again then finds
        // equal texts and stops.
        if (theme_ != box.getText()) box.setText(theme_);
    });
}

void SendMailWindow::editBody() {
    const Rect frame = bodyArea_->getWorldBox();
    // Brings the box in over the lower part of the body: its centre stands 75 above the frame's
    // bottom edge, so it covers 50 to 100.
    bodyBox_->setPosition({visibleSize().width / 2, frame.y + kBodyBoxHeight * 1.5});
    bodyBox_->setText(content_);
    // Both listeners are added for each round of editing, after the text is set, and bodyEnded()
    // removes them; without that they would pile up with each tap.
    bodyBox_->addEventListener(EditBox::CHANGED, this, &SendMailWindow::bodyChanged);
    bodyBox_->addEventListener(EditBox::ENDED, this, &SendMailWindow::bodyEnded);
    bodyBox_->beginEditing();
}

// Runs on each change, so content_ is complete at any time and bodyEnded() has nothing to save. It
// holds the raw text that is sent; only the copy for the label is escaped, so typed markup shows
// as plain characters.
void SendMailWindow::bodyChanged(EditBox& box) {
    content_ = capped(box.getText(), GameCfg::MAIL_CONTENT_LIMIT);
    if (content_ != box.getText()) box.setText(content_);
    body_->setString(XMLDecoder::escape(content_));
}

void SendMailWindow::bodyEnded(EditBox& box) {
    box.removeEventListener(EditBox::CHANGED, this);
    box.removeEventListener(EditBox::ENDED, this);
    box.setPosition({visibleSize().width / 2, -kBodyBoxHeight});
}

void SendMailWindow::setFriend(const std::string& name) {
    // The window listens in both modes, but a picked friend must not overwrite the alliance
    // caption.
    if (tag_ == Mode::Alliance) return;
    name_ = name;
    nameField_->setText(name);
}

// Asks first. The callback reads the fields when the player confirms, so it sends the text as it
// stands then.
void SendMailWindow::send() {
    MUIPop::MUIImmediate(Language::get(txt::kAskSend), {this, [this] {
                                                            const Handle<SendMailWindow> self{this};
                                                            // Unowned: the toast shows also when the editor has gone.
                                                            const auto sent = Callback<>::unowned([self] {
                                                                // The editor closes only on success, so after a
                                                                // refusal the text is still there to be sent again.
                                                                if (self) self->close();
                                                                MUIPop::toast(Language::get(txt::kMailSent));
                                                            });
                                                            if (tag_ == Mode::Alliance)
                                                                return BuildingCommand::SendAllianceMail(
                                                                    theme_, content_, sent);
                                                            BuildingCommand::SendMail(name_, theme_, content_, sent);
                                                        }});
}

}  // namespace morvask
