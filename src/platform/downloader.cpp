#include "platform/downloader.h"

#include <fcntl.h>

#include <chrono>
#include <cstdio>

#include "base/signed_package.h"
#include "platform/archive.h"
#include "platform/disk.h"
#include "platform/http_client.h"

namespace morvask {
namespace {

namespace fs = std::filesystem;

constexpr int kReadTimeOutSec = 30;
constexpr std::size_t kLargestPackage = 256 << 20;
/// Beside the folder: the copy that an installation fills, and the folder that it replaces where there is no exchange.
constexpr std::string_view kNextMark = ".next";
constexpr std::string_view kOldMark = ".old";

fs::path beside(const fs::path& folder, std::string_view mark) {
    return folder.string() + std::string{mark};
}

/// A scratch folder, cleared of what an interrupted run left there.
class Scratch {
public:
    explicit Scratch(fs::path path) : path_{std::move(path)} { clear(); }
    ~Scratch() { clear(); }

    const fs::path& path() const { return path_; }
    void clear() const {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

private:
    fs::path path_;
};

bool mirror(const fs::path& folder, const Scratch& copy) {
    std::error_code error;
    fs::create_directories(folder, error);
    fs::copy(folder, copy.path(), fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
    if (!error) return true;

    copy.clear();  // Not every file system has hard links.
    fs::copy(folder, copy.path(), fs::copy_options::recursive, error);
    return !error;
}

bool replace(const fs::path& folder, const fs::path& successor) {
    if (renameat2(AT_FDCWD, successor.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) return true;

    // Without an exchange, a crash between the two steps leaves no folder: the client is then at its built-in version.
    const Scratch old{beside(folder, kOldMark)};
    if (std::rename(folder.c_str(), old.path().c_str()) != 0) return false;
    if (std::rename(successor.c_str(), folder.c_str()) == 0) return true;
    std::rename(old.path().c_str(), folder.c_str());
    return false;
}

/// Runs on a thread of its own, and so touches nothing but its arguments and the disk.
Downloader::Result install(const Downloader::Job& job, const std::string& package) {
    if (package.empty()) return DownloadError::NoNewVersion;
    const auto archive = verifiedArchive(package, job.version, job.publicKeyPem);
    if (!archive) return DownloadError::Uncompress;

    const Scratch next{beside(job.folder, kNextMark)};
    if (!mirror(job.folder, next)) return DownloadError::CreateFile;

    const UnpackResult unpacked = unpackResources(*archive, next.path());
    if (unpacked == UnpackResult::Refused) return DownloadError::Uncompress;
    if (unpacked == UnpackResult::CannotWrite || !writeFileAtomically(next.path() / job.recordName, job.recordBytes) ||
        !replace(job.folder, next.path())) {
        return DownloadError::CreateFile;
    }
    return std::nullopt;
}

}  // namespace

Downloader::Downloader(Job job, Callback<int> onProgress, Callback<Result> onResult)
    : job_{std::move(job)}, onResult_{std::move(onResult)} {
    HttpClient::get().send({.url = job_.url,
                            .onText = {this, &Downloader::startInstalling},
                            .onFailure = {this, [this] { onResult_(DownloadError::Network); }},
                            .onProgress = std::move(onProgress),
                            .connectTimeOutSec = job_.connectTimeOutSec,
                            .readTimeOutSec = kReadTimeOutSec,
                            .largestBody = kLargestPackage});
}

void Downloader::removeUnfinishedInstall(const fs::path& folder) {
    std::error_code ignored;
    const fs::path old = beside(folder, kOldMark);
    // Cut between taking the folder away and putting the new one in its place: the old version comes back.
    if (!fs::exists(folder, ignored) && fs::is_directory(old, ignored)) fs::rename(old, folder, ignored);
    fs::remove_all(old, ignored);
    fs::remove_all(beside(folder, kNextMark), ignored);
}

void Downloader::startInstalling(const std::string& package) {
    installing_ = std::async(std::launch::async, install, job_, package);
    polling_.interval({this, &Downloader::pollInstalling}, 0);
}

void Downloader::awaitInstalling(std::chrono::milliseconds longest) const {
    if (installing_.valid()) installing_.wait_for(longest);
}

void Downloader::pollInstalling() {
    if (installing_.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    polling_.stop();
    onResult_(installing_.get());
}

}  // namespace morvask
