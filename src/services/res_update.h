#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"

namespace morvask {

class Downloader;

/// A package as the update manifest lists it.
struct UpdateItem {
    std::string url;
    /// The version that the package brings, and that it is signed for.
    std::string sversion = "0.0.0";

    bool operator==(const UpdateItem&) const = default;
};

/// Installs update packages into the update folder, one after the other. A package carries data and resources only:
/// nothing downloaded is run. After an error the failed package heads the queue until `update` tries it again.
class ResUpdate : public Manager<ResUpdate> {
public:
    static constexpr int ERR_CODE_CREATE_FILE = 0;
    static constexpr int ERR_CODE_NETWORK = 1;
    static constexpr int ERR_CODE_NO_NEW_VERSION = 2;
    /// Also a package that fails its verification.
    static constexpr int ERR_CODE_UNCOMPRESS = 3;

    /// The whole list is in the queue.
    static constexpr Event<> EVT_TYPE_UPDATE_START{"evt_type_update_start"};
    static constexpr Event<const UpdateItem&> EVT_TYPE_UPDATE_ITEM_START{"evt_type_update_item_start"};
    /// The percentage of the current package.
    static constexpr Event<int> EVT_TYPE_UPDATE_PROGRESS{"evt_type_update_progress"};
    /// The package is installed and has left the queue.
    static constexpr Event<const UpdateItem&> EVT_TYPE_UPDATE_ITEM_COMPLETE{"evt_type_update_item_complete"};
    static constexpr Event<> EVT_TYPE_UPDATE_COMPLETE{"evt_type_update_complete"};
    /// The error code.
    static constexpr Event<int> EVT_TYPE_UPDATE_ERROR{"evt_type_update_error"};

    ResUpdate();
    ~ResUpdate() override;

    /// Queues the packages and starts the first. An empty list does nothing.
    void execUpdate(const std::vector<UpdateItem>& updateList);
    /// Starts the package at the head of the queue, unless there is none or it is under way.
    void update();

    /// The package under way comes first.
    const std::deque<UpdateItem>& getUpdateQueue() const { return updateQueue_; }
    /// The package under way, or the one that failed last; null when the queue is empty.
    const UpdateItem* getCurrentUpdateItem() const { return updateQueue_.empty() ? nullptr : &updateQueue_.front(); }
    bool isInstalling() const { return downloader_ != nullptr; }
    /// Blocks while a package is being unpacked, for `longest` at most.
    void awaitInstalling(std::chrono::milliseconds longest) const;

private:
    void completeItem();

    std::deque<UpdateItem> updateQueue_;
    std::unique_ptr<Downloader> downloader_;
};

}  // namespace morvask
