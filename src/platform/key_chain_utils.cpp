#include "platform/key_chain_utils.h"

#include <stdexcept>

#include "base/log.h"
#include "platform/disk.h"

namespace morvask {

KeyChainUtils::KeyChainUtils(std::shared_ptr<KeyRing> keyRing, std::filesystem::path fallbackFolder)
    : keyRing_{std::move(keyRing)}, fallbackFolder_{std::move(fallbackFolder)} {
    removeUnfinishedWrites(fallbackFolder_);
}

void KeyChainUtils::setSecret(const std::string& key, const std::string& text, const std::string& withoutPassword) {
    if (keyRing_ && keyRing_->store(key, text)) {
        std::error_code ignored;
        std::filesystem::remove(fileOf(key), ignored);
    } else if (!writeFileAtomically(fileOf(key), withoutPassword)) {
        logError("StorageErr", "cannot store {}", key);
    }
}

std::string KeyChainUtils::getString(const std::string& key) const {
    // A file exists only while the latest write missed the key ring, so it is never the older of the two.
    if (auto text = readFile(fileOf(key))) return std::move(*text);
    return keyRing_ ? keyRing_->lookUp(key).value_or("") : "";
}

std::string KeyChainUtils::getOriginal(const std::string& key) const {
    std::string text = keyRing_ ? keyRing_->lookUp(key).value_or("") : "";
    return text.empty() ? readFile(fileOf(key)).value_or("") : text;
}

std::filesystem::path KeyChainUtils::fileOf(const std::string& key) const {
    if (!staysInside(key)) throw std::invalid_argument{"not a key chain key: " + key};
    return fallbackFolder_ / key;
}

}  // namespace morvask
