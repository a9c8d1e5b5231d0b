/*
 * Replaces the stored login and rebuilds the history around it, with the newest account first and
 * the oldest cut off beyond the limit.
 */
#include "net/account_mgr.h"

#include "services/data_storage.h"

namespace morvask {

void AccountMgr::storageAccount(const LoginData& accountInfo) {
    // Must be read before the put, which replaces the account that may join the history.
    const auto previous = DataStorage::getLoginData();
    DataStorage::putLoginData(accountInfo);

    auto history = DataStorage::getHistoryLoginData();
    std::erase_if(history, [&](const LoginData& entry) { return entry.uid == accountInfo.uid; });
    if (previous && previous->uid != accountInfo.uid && !previous->isTourist)
        history.insert(history.begin(), *previous);
    if (history.size() > MAX_RECORD_ACCOUNT_COUNT) history.resize(MAX_RECORD_ACCOUNT_COUNT);
    DataStorage::putHistoryLoginData(history);
}

}  // namespace morvask
