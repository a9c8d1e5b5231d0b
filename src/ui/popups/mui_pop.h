#pragma once

#include <string>

#include "ui/popups/mui_alter.h"

/// The standard forms of a message or question, so that every screen shows a situation the same way. A `confirm` runs
/// only when its pop-up was left by the confirm button; a layout stays readable through its `shared_ptr` after that.
///
/// The situations themselves (a full queue, a chat sent too soon...) are worded by their feature's header in
/// `screens/common/popups/<feature>_pops.h`, in this same namespace. Texts are markup.
namespace morvask::MUIPop {

/// A titled pop-up with one button.
void message(const std::string& text);
/// One line that stays for a second.
void toast(const std::string& text);
/// A yes-or-no question.
Handle<MUIAlter> MUIImmediate(const std::string& info, Callback<> confirm);
/// A layout under a title, with a close button and no other.
Handle<MUIAlter> panel(const std::string& title, NodePtr layout);
/// A layout on a plain back, which a tap anywhere but on the layout's controls closes.
Handle<MUIAlter_noTitle> sheet(NodePtr layout);
/// For a pop-up's options: runs `confirm` on FLAG_OK.
Callback<AlterFlag> whenConfirmed(Callback<> confirm);
/// A layout with one button, whose text is `confirmText`, that runs `confirm`.
void askWithOneButton(NodePtr layout, const std::string& confirmText, Callback<> confirm);

}  // namespace morvask::MUIPop
