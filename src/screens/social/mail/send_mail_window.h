#pragma once

#include <string>

#include "screens/common/abstract_window.h"

namespace morvask {

class EditBox;
class InputBox;
class XMLTextArea;

/// Writes one mail: a recipient, a subject and a body, sent after a question. The server decides whether it goes.
class SendMailWindow : public AbstractWindow {
public:
    enum class Mode {
        New = 1,
        /// A reply to a received mail: its sender and subject are filled in.
        Reply,
        /// A mail to a named player.
        ToPlayer,
        /// A mail to the whole of the player's alliance: there is no recipient to choose.
        Alliance,
    };

    /// On the game's window background: around its fields and the send button it would show black.
    explicit SendMailWindow(Mode mode, std::string name = {}, std::string theme = {})
        : AbstractWindow{"SendMailWindow", 1}, tag_{mode}, name_{std::move(name)}, theme_{std::move(theme)} {}

private:
    void init() override;
    void _getWidget();
    void _showData();
    void _setButton();
    void editBody();
    void bodyChanged(EditBox& box);
    void bodyEnded(EditBox& box);
    void setFriend(const std::string& name);
    void send();

    Mode tag_;
    std::string name_;
    std::string theme_;
    std::string content_;
    Handle<InputBox> nameField_;
    Handle<InputBox> themeField_;
    Handle<XMLTextArea> body_;
    Handle<Widget> bodyArea_;
    Handle<InputBox> bodyBox_;
};

}  // namespace morvask
