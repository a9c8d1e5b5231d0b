/*
 * Checks what stored values become after a restart, with a key ring that does not answer, and when
 * their records are damaged. Ordinary values lie in files below the data folder, while passwords
 * and the device's unique id depend on the key ring. Calling startServices() again plays the part
 * of a restart, because the folder and the key ring outlive it.
 */
#include "services/data_storage.h"

#include <gmock/gmock.h>

#include "platform/disk.h"
#include "services/cfg.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

namespace fs = std::filesystem;
using namespace DataStorage;
using testing::ElementsAre;
using DataStorageTest = ServicesTest;

const LoginData kAccount{.uid = "ace@example.org", .pwd = "hunter22", .serverId = 3};

TEST_F(DataStorageTest, ValuesSurviveARestart) {
    const AudioStatus audio{false, 0.5F, true, 1};
    EXPECT_EQ(getAudioStatus(), std::nullopt);
    // Reading takes a number: 1 here and 2 after the restart, so an order number is not given out
    // twice.
    EXPECT_EQ(getIapOrderId(), 1);
    putAudioStatus(audio);
    putAnnounceSrc(PlayerId{7}, -5);
    putLoginData(kAccount);
    startServices();

    EXPECT_EQ(getAudioStatus(), audio);
    EXPECT_EQ(getIapOrderId(), 2);
    EXPECT_EQ(generateUniqueId(), 1);
    EXPECT_EQ(getAnnounceSrc(PlayerId{7}), -5);
    // Values are kept per player, whose id is part of the file's name; a player without a record
    // reads as 0.
    EXPECT_EQ(getAnnounceSrc(PlayerId{8}), 0);
    EXPECT_TRUE(fs::exists(dataFolder.path() / "records/morvask_7key_announce_src"));
    EXPECT_EQ(getLoginData(), kAccount);

    putLoginData(std::nullopt);
    // An id made of blanks counts as none.
    putUniqueId(" \n");
    EXPECT_EQ(getLoginData(), std::nullopt);
    EXPECT_EQ(getUniqueId(), std::nullopt);
}

TEST_F(DataStorageTest, WithoutAKeyRingNoPasswordIsKept) {
    // Written while the key ring still answers, so that the later account has an older one to
    // prevail over.
    putLoginData(LoginData{.uid = "older@example.org"});
    keyRing->answers = false;
    putUniqueId("device");
    putLoginData(kAccount);
    putHistoryLoginData({kAccount});

    keyRing->answers = true;
    startServices();
    EXPECT_EQ(getUniqueId(), "device");
    // Only the password is dropped; the uid and the server are still remembered.
    EXPECT_EQ(getLoginData(), (LoginData{.uid = kAccount.uid, .serverId = 3}));
    // Searches each file for the password, so a copy in the history or in a leftover file would be
    // found too, and requires that only the owner can read or write it.
    for (const auto& file : fs::recursive_directory_iterator{dataFolder.path()}) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(readWholeFile(file).find("hunter22"), std::string::npos) << file;
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }

    putLoginData(kAccount);
    EXPECT_EQ(getLoginData(), kAccount);
}

TEST_F(DataStorageTest, TheGuestOutlastsARunWithALockedKeyRing) {
    putUniqueId("veteran");
    keyRing->answers = false;
    ASSERT_EQ(getUniqueId(), std::nullopt);
    // With the ring locked the earlier id cannot be read, so this run goes on with an id of its
    // own.
    putUniqueId("newcomer");
    putLoginData(LoginData{.uid = "newcomer", .isTourist = true});
    EXPECT_EQ(getLoginData()->uid, "newcomer");

    keyRing->answers = true;
    EXPECT_EQ(getUniqueId(), "veteran");
    // A guest's uid follows the unique id: stored as "newcomer", it reads as "veteran" once the
    // ring gives the earlier id back.
    EXPECT_EQ(getLoginData()->uid, "veteran");
}

TEST_F(DataStorageTest, TwoPurchasesOfOneProductKeepTwoReceipts) {
    // The line break and the quote in the first receipt must not split or end its record.
    const IapReceipt first{"one\n\"", "gems"}, second{"two", "gems"};
    // The repeated receipt is stored once, while two different ones for the same product both
    // stay.
    for (const auto& receipt : {first, second, first}) addReceipt(PlayerId{7}, receipt);
    EXPECT_THAT(getIapReceipts(PlayerId{7}), ElementsAre(first, second));
    EXPECT_THAT(getIapReceipts(PlayerId{8}), ElementsAre());

    const auto file = dataFolder.path() / "records/morvask_7key_iap_receipts";
    // Imitates a write that broke off: the entries before the torn end must remain readable, and
    // the deletion must still work.
    writeFileAtomically(file, readWholeFile(file) + "\x7f cut short");
    delReceipt(PlayerId{7}, second);
    EXPECT_THAT(getIapReceipts(PlayerId{7}), ElementsAre(first));
}

TEST_F(DataStorageTest, DamagedRecordsReadAsMissing) {
    putAudioStatus({});
    putLocalNotificationInfo({{"a", {.strId = "a", .id = 1}}});
    putLoginData(kAccount);
    putHistoryLoginData({kAccount});
    putTestSwitchData({.isOpen = true});
    CFG::get().putUpdateCfg({"9.0"});
    // Three bytes are too few for a valid record, and the key ring's texts lose their last
    // character below.
    for (const auto& file : fs::recursive_directory_iterator{dataFolder.path()}) {
        if (file.is_regular_file()) fs::resize_file(file, 3);
    }
    for (auto& [key, text] : keyRing->texts) text.pop_back();

    // No language was put in this test; the start of the services stores the one in use, and that
    // record is cut too.
    EXPECT_EQ(getAPPLang(), std::nullopt);
    EXPECT_EQ(getAudioStatus(), std::nullopt);
    EXPECT_TRUE(getLocalNotificationInfo().empty());
    EXPECT_EQ(getLoginData(), std::nullopt);
    EXPECT_TRUE(getHistoryLoginData().empty());
    EXPECT_FALSE(getTestSwitchData().isOpen);
    EXPECT_EQ(CFG::get().getVersion(), CFG::SCRIPT_VERSION);
}

}  // namespace
}  // namespace morvask::test
