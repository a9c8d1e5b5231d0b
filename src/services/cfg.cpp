/*
 * Looks after the update folder and the small record in it that names the installed version. The
 * constructor clears unfinished work before it puts the folder on the search path, and getVersion
 * later weighs the record against SCRIPT_VERSION.
 */
#include "services/cfg.h"

#include "base/log.h"
#include "base/version.h"
#include "platform/disk.h"
#include "platform/downloader.h"
#include "platform/files.h"
#include "services/serialization.h"

namespace morvask {

// The folder is named after the app and native version, here morvask_update_1.0.0.
CFG::CFG(const std::filesystem::path& dataFolder)
    : updateDir_{dataFolder / fmt::format("{}_update_{}", APP_NAME, NATIVE_VERSION)} {
    Downloader::removeUnfinishedInstall(updateDir_);
    removeUnfinishedWrites(updateDir_);
    updateSearchDir();
}

void CFG::updateSearchDir() const {
    // The error_code overload doesn't throw; a failed check counts as no folder. Writing an empty
    // record is the step that sets the folder up, and a failure is only logged.
    if (std::error_code ignored; !std::filesystem::is_directory(updateDir_, ignored)) {
        logInfo("创建目录:\t{}", updateDir_.string());
        if (!putUpdateCfg({})) logError("StorageErr", "cannot create {}", updateDir_.string());
    }
    Files::get().addSearchPath(updateDir_);

    SerialValue paths = SerialValue::table();
    for (int place = 0; const auto& path : Files::get().getSearchPaths()) paths.set(++place, path.string());
    logInfo("搜索目录:\t{}", obj2str(paths));
}

UpdateCfg CFG::getUpdateCfg() const {
    auto record = readByteArray(updateDir_ / kUpdateRecordName);
    if (!record) return {};
    try {
        const std::string text = record->readString();
        logInfo("更新配置数据:\t{}", text);
        return {str2obj(text)["updatedVersion"].text()};
    } catch (const DecodeError&) {
        return {};
    }
}

bool CFG::putUpdateCfg(const UpdateCfg& record) const {
    return writeFileAtomically(updateDir_ / kUpdateRecordName, encode(record));
}

std::string CFG::encode(const UpdateCfg& record) {
    ByteArray bytes;
    bytes.writeString(obj2str(SerialValue::table({{"updatedVersion", record.updatedVersion}})));
    return std::string{viewOf(bytes)};
}

std::string CFG::getVersion() const {
    const std::string updated = getUpdateCfg().updatedVersion.value_or("");
    // A tie goes to the installed version. 4.0.12 wins over the built-in 4.0.11, while a leftover
    // 4.0.10 loses.
    return compareVersion(updated, SCRIPT_VERSION) >= 0 ? updated : std::string{SCRIPT_VERSION};
}

}  // namespace morvask
