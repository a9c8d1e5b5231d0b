#pragma once

#include <memory>
#include <optional>
#include <string>

namespace morvask {

/// A store that keeps texts secret.
class KeyRing {
public:
    virtual ~KeyRing() = default;

    /// Nothing when the key is missing or the ring does not answer.
    virtual std::optional<std::string> lookUp(const std::string& key) = 0;
    /// False when the ring does not answer.
    virtual bool store(const std::string& key, const std::string& text) = 0;
};

/// The desktop's secret service. Entries of different profiles are kept apart.
std::shared_ptr<KeyRing> openSystemKeyRing(std::string profile);

}  // namespace morvask
