#pragma once

#include <map>

#include "platform/key_ring.h"

namespace morvask::test {

/// A key ring that lasts as long as the test, and can be made to stop answering.
struct MemoryKeyRing final : KeyRing {
    std::optional<std::string> lookUp(const std::string& key) override {
        return answers && texts.contains(key) ? std::optional{texts[key]} : std::nullopt;
    }

    bool store(const std::string& key, const std::string& text) override {
        if (answers) texts[key] = text;
        return answers;
    }

    bool answers = true;
    std::map<std::string, std::string> texts;
};

}  // namespace morvask::test
