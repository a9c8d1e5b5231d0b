#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/id.h"
#include "services/login_data.h"

namespace morvask {

struct AudioStatus {
    bool isEffectEnabled = true;
    float effectsVolume = 1;
    bool isMusicEnabled = true;
    float musicVolume = 1;

    bool operator==(const AudioStatus&) const = default;
};

/// An App Store purchase that the game server has not yet answered.
struct IapReceipt {
    std::string verifyInfo;  ///< The store's receipt text.
    std::string id;          ///< The product's.

    bool operator==(const IapReceipt&) const = default;
};

/// A notification as the Android side knows it.
struct NotificationRecord {
    std::string strId;
    int id = 0;
    std::string content;
    double scheduleEndSec = 0;
};
using NotificationRecords = std::map<std::string, NotificationRecord>;

struct TestSwitchData {
    /// Sends the server-list request to the staging host.
    bool isOpen = false;
};

}  // namespace morvask

/// Everything the client keeps on the device, with every key and encoding in one place. It holds no state: each call
/// reads or writes the device's stores at once. A record that is damaged reads as missing.
namespace morvask::DataStorage {

void putAPPLang(int languageId);
std::optional<int> getAPPLang();

/// The device identity, which is also the guest account's name. A blank one counts as none.
void putUniqueId(const std::string& uniqueId);
std::optional<std::string> getUniqueId();

/// The account of the last login; nothing clears it.
void putLoginData(const std::optional<LoginData>& account);
std::optional<LoginData> getLoginData();

/// Earlier accounts, newest first. Their passwords are not stored.
void putHistoryLoginData(const std::vector<LoginData>& accounts);
std::vector<LoginData> getHistoryLoginData();

void putTestSwitchData(TestSwitchData data);
TestSwitchData getTestSwitchData();

void putAudioStatus(const AudioStatus& status);
std::optional<AudioStatus> getAudioStatus();

/// The checksum of the announcements that a player last received; 0 when there is none. It outlives a killed process,
/// not always a power cut.
void putAnnounceSrc(PlayerId userId, std::int32_t checksum);
std::int32_t getAnnounceSrc(PlayerId userId);

/// Words of switches that a player's client sent and the server has not answered, by the key of each, so that a
/// restart before the answer does not let the next login undo them.
void putUnsentSwitches(PlayerId userId, const std::map<std::int32_t, std::uint32_t>& words);
std::map<std::int32_t, std::uint32_t> getUnsentSwitches(PlayerId userId);

/// Receipts are told apart by product and text, so two purchases of one product are both kept.
std::vector<IapReceipt> getIapReceipts(PlayerId userId);
void addReceipt(PlayerId userId, const IapReceipt& receipt);
void delReceipt(PlayerId userId, const IapReceipt& receipt);

/// Each call hands out the next purchase order number, from 1.
int getIapOrderId();
/// Each call hands out the next notification id, from 1.
int generateUniqueId();

void putLocalNotificationInfo(const NotificationRecords& records);
NotificationRecords getLocalNotificationInfo();

}  // namespace morvask::DataStorage
