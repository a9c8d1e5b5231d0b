#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/singleton.h"
#include "platform/key_ring.h"

namespace morvask {

/// The device's secure string store. Texts go to the key ring; where none answers they go to files that only their
/// owner may read, and passwords are not kept at all.
class KeyChainUtils : public Singleton<KeyChainUtils> {
public:
    /// `keyRing` may be null.
    KeyChainUtils(std::shared_ptr<KeyRing> keyRing, std::filesystem::path fallbackFolder);

    /// For a text without a password in it.
    void setString(const std::string& key, const std::string& text) { setSecret(key, text, text); }

    /// Keeps `text` in the key ring, or else `withoutPassword` in a file.
    void setSecret(const std::string& key, const std::string& text, const std::string& withoutPassword);

    /// Empty when nothing is stored.
    std::string getString(const std::string& key) const;

    /// For a text that is made once: the key ring's comes before one that was made anew while the ring was locked.
    std::string getOriginal(const std::string& key) const;

private:
    std::filesystem::path fileOf(const std::string& key) const;

    std::shared_ptr<KeyRing> keyRing_;
    std::filesystem::path fallbackFolder_;
};

}  // namespace morvask
