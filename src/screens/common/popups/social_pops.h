#pragma once

#include "ui/popups/mui_pop.h"

/// The chat's standard messages.
namespace morvask::MUIPop {

void InputEmptyChat();
/// Just above the chat's input line.
void SendNextChatTime(int seconds);
void InputUserName();
void NotSendSelf();

}  // namespace morvask::MUIPop
