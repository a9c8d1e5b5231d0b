#pragma once

#include <cstddef>

#include "services/login_data.h"

/// Remembers the account of the last login, and the accounts before it without their passwords.
namespace morvask::AccountMgr {

inline constexpr std::size_t MAX_RECORD_ACCOUNT_COUNT = 5;

/// Makes the account that has just logged in the current one. The one before it joins the history, unless it was
/// a guest.
void storageAccount(const LoginData& accountInfo);

}  // namespace morvask::AccountMgr
