#pragma once

#include <string>

#include "devserver/context.h"

namespace morvask::devserver {

/// The language ids that the server has texts for, besides English.
inline constexpr int kSimplifiedChinese = 1;
inline constexpr int kTraditionalChinese = 19;

/// A password as it is stored: salted and hashed.
struct PasswordHash {
    std::string salt;
    std::string hash;

    static PasswordHash of(const std::string& password);
    /// False when no password is set.
    bool matches(const std::string& password) const;
};

/// How a human player logs in. Computer players have none.
struct Account {
    static constexpr std::string_view kKind = "account";
    /// Empty for a guest and for a store's user.
    std::string name;
    PasswordHash password;
    /// The digest of the device identity that made this guest.
    std::string device;
    int languageId = 0;

    void fields(protocol::Wire& wire) {
        wire.str(name);
        wire.str(password.salt);
        wire.str(password.hash);
        wire.str(device);
        wire.u8(languageId);
    }
};

inline bool isHuman(Context player) {
    return player.store().find<Account>(player.playerId()) != nullptr;
}

}  // namespace morvask::devserver
