#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "base/scheduler.h"

namespace morvask {

enum class DownloadError { CreateFile = 0, Network = 1, NoNewVersion = 2, Uncompress = 3 };

/// Fetches one signed package and installs it into a folder.
///
/// Nothing is unpacked before the signature is verified. The package and the record of its version go into a copy of
/// the folder, which then takes the folder's place in one step: a failure or a crash leaves the old files and the old
/// version. Reports arrive on the frame thread, and may destroy the Downloader.
class Downloader : public Owner {
public:
    struct Job {
        std::string url;
        std::string version;
        std::string publicKeyPem;
        std::filesystem::path folder;
        std::string recordName;
        std::string recordBytes;
        int connectTimeOutSec;
    };
    /// Nothing on success. An empty answer is `NoNewVersion`; a package that is not genuine is `Uncompress`.
    using Result = std::optional<DownloadError>;

    Downloader(Job job, Callback<int> onProgress, Callback<Result> onResult);

    /// Deletes what an installation into `folder` that a crash cut short left beside it, which no later start would
    /// find again: the copy that it was filling, or the old folder on its way out. For the folder's owner to call when
    /// it starts, before it installs anything.
    static void removeUnfinishedInstall(const std::filesystem::path& folder);

    /// Blocks until the installation under way, if any, has ended, or for `longest` at most. Its report still comes
    /// in a frame.
    void awaitInstalling(std::chrono::milliseconds longest) const;

private:
    void startInstalling(const std::string& package);
    void pollInstalling();

    Job job_;
    Callback<Result> onResult_;
    std::future<Result> installing_;
    Timer polling_;
};

}  // namespace morvask
