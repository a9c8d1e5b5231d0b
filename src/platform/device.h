#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "platform/key_ring.h"

namespace morvask {

/// What the client takes from the machine it runs on. What is left empty is not there, so a test that fills in only
/// the folders touches nothing else.
struct Device {
    /// Holds the "res" that ships with the program.
    std::filesystem::path appFolder;
    /// Where player data and updates are written.
    std::filesystem::path dataFolder;
    /// Where the desktop build copies its log.
    std::filesystem::path runLog;
    /// The user's language in the form "zh_TW.UTF-8".
    std::string locale;
    std::shared_ptr<KeyRing> keyRing;
    std::function<void(const std::string& link)> browser;
    /// How a stored record replaces the one before it; when left empty, in one step (`writeFileAtomically`). Only a
    /// test of what a crash leaves behind puts a faulty way here, to see that the harm is caught.
    std::function<bool(const std::filesystem::path& file, std::string_view bytes, Flush flush)> writeRecord;

    /// The real one.
    static Device detect();
};

}  // namespace morvask
