/*
 * Each function fetches one localised text and shows it, three through `message` and the chat
 * delay through a single-line pop-up at an offset.
 */
#include "screens/common/popups/social_pops.h"

#include "screens/common/texts/social_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

namespace {

/// Just above the chat's input line.
constexpr double kChatToastOffset = -240;

}  // namespace

void InputEmptyChat() {
    message(Language::get(texts::social::kEmptyMessage));
}

// The seconds are put into the text once, so the number shown does not count down.
void SendNextChatTime(int seconds) {
    MUIAlter_singleLine::show(
        {.info = Language::get(texts::social::kWaitBeforeSending, seconds), .offsetY = kChatToastOffset});
}

void InputUserName() {
    message(Language::get(texts::social::kNoRecipient));
}

void NotSendSelf() {
    message(Language::get(texts::social::kToOneself));
}

}  // namespace morvask::MUIPop
