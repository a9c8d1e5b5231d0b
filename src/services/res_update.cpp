/*
 * Works through a queue of update packages, with one download at a time. execUpdate appends and
 * starts, update creates the downloader for the head of the queue, and its finish callback either
 * reports an error or completes the item and moves on. Two packages that succeed give one start
 * event, then item start, progress and item complete for each, and one final complete event. The
 * existence of the downloader is the only mark that a package is under way.
 */
#include "services/res_update.h"

#include <algorithm>

#include "base/log.h"
#include "platform/deployment.h"
#include "platform/downloader.h"
#include "services/cfg.h"

namespace morvask {
namespace {

constexpr int kConnectTimeOutSec = 3;

Downloader::Job jobFor(const UpdateItem& item) {
    return {.url = item.url,
            .version = item.sversion,
            .publicKeyPem = Deployment::settings().updateKeyPem,
            .folder = CFG::get().getUpdateDir(),
            .recordName = std::string{CFG::kUpdateRecordName},
            .recordBytes = CFG::encode({.updatedVersion = item.sversion}),
            .connectTimeOutSec = kConnectTimeOutSec};
}

}  // namespace

// Defined here because the header only declares Downloader, and unique_ptr needs the full type to
// destroy it.
ResUpdate::ResUpdate() = default;
ResUpdate::~ResUpdate() = default;

void ResUpdate::execUpdate(const std::vector<UpdateItem>& updateList) {
    if (updateList.empty()) return;
    // Appending keeps the package under way at the head; update then returns at once, and the new
    // items wait their turn.
    updateQueue_.insert(updateQueue_.end(), updateList.begin(), updateList.end());
    dispatchEvent(EVT_TYPE_UPDATE_START);
    update();
}

void ResUpdate::update() {
    if (updateQueue_.empty() || isInstalling()) return;

    const auto showProgress = [this](int percent) {
        dispatchEvent(EVT_TYPE_UPDATE_PROGRESS, std::clamp(percent, 0, 100));
    };
    const auto finish = [this](Downloader::Result error) {
        // Reset first, so that listeners see isInstalling() as false and an error listener can
        // call update to retry.
        downloader_.reset();
        error ? dispatchEvent(EVT_TYPE_UPDATE_ERROR, static_cast<int>(*error)) : completeItem();
    };
    downloader_ = std::make_unique<Downloader>(jobFor(updateQueue_.front()), Callback<int>{this, showProgress},
                                               Callback<Downloader::Result>{this, finish});
    dispatchEvent(EVT_TYPE_UPDATE_ITEM_START, updateQueue_.front());
}

void ResUpdate::completeItem() {
    logInfo("<ReExcute>: \tcurrent version:\t{}", CFG::NATIVE_VERSION);
    // Moved out before the pop, since the event below still needs it when the queue no longer
    // holds it.
    const UpdateItem item = std::move(updateQueue_.front());
    updateQueue_.pop_front();
    dispatchEvent(EVT_TYPE_UPDATE_ITEM_COMPLETE, item);
    if (updateQueue_.empty()) dispatchEvent(EVT_TYPE_UPDATE_COMPLETE);
    // Does nothing if the queue is empty or a listener has already started the next package.
    update();
}

void ResUpdate::awaitInstalling(std::chrono::milliseconds longest) const {
    if (downloader_) downloader_->awaitInstalling(longest);
}

}  // namespace morvask
