/*
 * Builds the language key "er" plus the code's number and looks up its text, with codes outside
 * the listed range and two exceptions sharing the text of OTHER.
 */
#include "game/error_code.h"

#include "game/feedback.h"
#include "services/language.h"

namespace morvask::ErrorCode {

std::string getErrInfo(ReturnCode code) {
    const bool hasText = (code >= ReturnCode::UNKNOW_ERROR && code <= ReturnCode::RANKS_CHANGED) ||
                         code == ReturnCode::BLOCKED || code == ReturnCode::REGISTER_FAIL;
    return Language::get(fmt::format("er{}", static_cast<int>(hasText ? code : ReturnCode::OTHER)));
}

void popErrorCodeTip(ReturnCode code) {
    Feedback::get().alert({.text = getErrInfo(code)});
}

}  // namespace morvask::ErrorCode
