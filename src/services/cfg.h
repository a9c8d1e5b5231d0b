#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace morvask {

struct UpdateCfg {
    /// The version of the last package installed.
    std::optional<std::string> updatedVersion;
};

/// The client's versions, and the folder that updates are installed into. Making it puts that folder first in the
/// search paths. Each native version has a folder of its own.
class CFG : public Singleton<CFG> {
public:
    static constexpr std::string_view APP_NAME = "morvask";
    /// The version of the program.
    static constexpr std::string_view NATIVE_VERSION = "1.0.0";
    /// The version of the data and resources that ship with it.
    static constexpr std::string_view SCRIPT_VERSION = "4.0.11";
    static constexpr std::string_view kUpdateRecordName = "udateCfg.dat";

    explicit CFG(const std::filesystem::path& dataFolder);

    const std::filesystem::path& getUpdateDir() const { return updateDir_; }

    /// The empty record when the file is missing or unreadable.
    UpdateCfg getUpdateCfg() const;
    bool putUpdateCfg(const UpdateCfg& record) const;
    /// The bytes of the record's file.
    static std::string encode(const UpdateCfg& record);

    /// The version of the data and resources in use: the installed one, unless the built-in one is newer.
    std::string getVersion() const;

private:
    void updateSearchDir() const;

    std::filesystem::path updateDir_;
};

}  // namespace morvask
