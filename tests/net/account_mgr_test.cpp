/*
 * Logs a series of accounts in and checks after each login both the current account and the
 * history of earlier ones.
 */
#include "net/account_mgr.h"

#include "services/data_storage.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

using AccountMgrTest = ServicesTest;

TEST_F(AccountMgrTest, KeepsFiveEarlierAccountsWithoutGuestsOrPasswords) {
    // Who logs in, and the history afterwards; * is the guest.
    const std::pair<std::string, std::string> logins[]{{"a", ""},      {"a", ""},      {"b", "a"},    {"a", "b"},
                                                       {"*", "ab"},    {"c", "ab"},    {"d", "cab"},  {"e", "dcab"},
                                                       {"f", "edcab"}, {"g", "fedca"}, {"d", "gfeca"}};
    // With f current the history is full at edcab. When g logs in, f goes to the front and b, the
    // oldest, drops out; d returning leaves it. A kept password would show as extra letters.
    for (const auto& [uid, expected] : logins) {
        const LoginData account{.uid = uid, .pwd = "secret", .isTourist = uid == "*", .serverId = 1};
        AccountMgr::storageAccount(account);

        std::string history;
        for (const LoginData& entry : DataStorage::getHistoryLoginData()) history += entry.uid + entry.pwd.value_or("");
        EXPECT_EQ(history, expected);
        EXPECT_EQ(DataStorage::getLoginData(), account);
    }
}

}  // namespace
}  // namespace morvask::test
