#pragma once

#include <string>

#include "protocol/return_code.h"

/// The texts of the return codes.
namespace morvask::ErrorCode {

std::string getErrInfo(ReturnCode code);

/// Shows the code's text in an alert.
void popErrorCodeTip(ReturnCode code);

}  // namespace morvask::ErrorCode
