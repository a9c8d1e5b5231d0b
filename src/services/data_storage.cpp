/*
 * Saves and reads back the client's local data through two stores. ByteRecords holds binary
 * records whose fields have no names, so each reader must take them in the order the writer put
 * them; KeyChainUtils holds serialized text for the accounts, the unique id and the test switch.
 * Keys come from keyOf, and those with a player id keep players on one device apart. Reads of byte
 * records go through restore, which turns a decoding error into an empty result, and the getters
 * then choose a default or pass the absence on.
 */
#include "services/data_storage.h"

#include <algorithm>
#include <limits>

#include "base/string_utils.h"
#include "platform/byte_records.h"
#include "platform/key_chain_utils.h"
#include "services/cfg.h"
#include "services/serialization.h"

namespace morvask::DataStorage {
namespace {

// These names are part of the stored keys, so changing one leaves the data saved under the old
// name unread.
constexpr std::string_view kLangId = "key_lang_id";
constexpr std::string_view kUniqueId = "key_unique_id";
constexpr std::string_view kLoginData = "key_login_data";
constexpr std::string_view kHistoryLoginData = "key_history_login_data";
constexpr std::string_view kTestSwitchData = "key_test_switch_data";
constexpr std::string_view kAudio = "key_audio";
constexpr std::string_view kAnnounceSrc = "key_announce_src";
constexpr std::string_view kUnsentSwitches = "key_unsent_switches";
constexpr std::string_view kIapReceipts = "key_iap_receipts";
constexpr std::string_view kIapOrderId = "key_iap_order_id";
constexpr std::string_view kNotificationId = "key_id_unique_id";
constexpr std::string_view kNotificationInfo = "key_id_local_notifiction_info";

std::string keyOf(std::string_view name) {
    return fmt::format("{}_{}", CFG::APP_NAME, name);
}

// The id and the name are joined without a separator: player 42 and key_iap_receipts give
// morvask_42key_iap_receipts.
std::string keyOf(PlayerId userId, std::string_view name) {
    return fmt::format("{}_{}{}", CFG::APP_NAME, userId, name);
}

/// What `decode` makes of a byte record; nothing when the record is missing or cut short.
template <class Decode>
auto restore(const std::string& key, Decode decode) -> std::optional<std::invoke_result_t<Decode, ByteArray&>> {
    // A missing record and a damaged one look the same to the caller. Only DecodeError is caught;
    // any other exception passes through.
    auto record = ByteRecords::get().restoreData(key);
    if (!record) return std::nullopt;
    try {
        return std::invoke(decode, *record);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

void storeInt(const std::string& key, std::int32_t value, Flush flush = Flush::ToDisk) {
    ByteArray record;
    record.writeInt(value);
    ByteRecords::get().storeageData(key, record, flush);
}

std::optional<std::int32_t> restoreInt(const std::string& key) {
    return restore(key, &ByteArray::readInt);
}

// Hands out 1, 2, 3 and so on, starting at 1 when nothing is stored. After the largest int it
// returns to 1 rather than overflow. The new number is stored before it is returned, with the
// default flush to disk, so that a restart goes on from there.
int count(std::string_view name) {
    const int last = restoreInt(keyOf(name)).value_or(0);
    const int next = last < std::numeric_limits<int>::max() ? last + 1 : 1;
    storeInt(keyOf(name), next);
    return next;
}

SerialValue secureValue(std::string_view name) {
    return str2obj(KeyChainUtils::get().getString(keyOf(name)));
}

// Used both for the history and for the second text of putLoginData, so a field added here reaches
// both. The guest flag is written only when true, since toLoginData reads a missing one as false.
SerialValue withoutPassword(const LoginData& account) {
    auto value = SerialValue::table({{"uid", account.uid}, {"serverId", account.serverId}});
    if (account.isTourist) value.set("isTourist", true);
    return value;
}

// Only a value that is not a table is refused. Missing fields get defaults, except the password,
// which stays absent, as it does for accounts from the history.
std::optional<LoginData> toLoginData(const SerialValue& value) {
    if (!value.isTable()) return std::nullopt;
    return LoginData{.uid = value["uid"].text().value_or(""),
                     .pwd = value["pwd"].text(),
                     .isTourist = value["isTourist"].boolean().value_or(false),
                     .serverId = value["serverId"].integer().value_or(0)};
}

void putIapReceipts(PlayerId userId, const std::vector<IapReceipt>& receipts) {
    ByteArray record;
    for (const auto& [verifyInfo, id] : receipts) {
        // Each receipt is a string of its own, which lets getIapReceipts keep the ones before a
        // damaged entry.
        record.writeString(obj2str(SerialValue::table({{"verifyInfo", verifyInfo}, {"id", id}})));
    }
    ByteRecords::get().storeageData(keyOf(userId, kIapReceipts), record);
}

}  // namespace

void putAPPLang(int languageId) {
    storeInt(keyOf(kLangId), languageId);
}

std::optional<int> getAPPLang() {
    return restoreInt(keyOf(kLangId));
}

void putUniqueId(const std::string& uniqueId) {
    KeyChainUtils::get().setString(keyOf(kUniqueId), uniqueId);
}

std::optional<std::string> getUniqueId() {
    // A blank id is reported as none, so callers need to test only the optional.
    std::string uniqueId = KeyChainUtils::get().getOriginal(keyOf(kUniqueId));
    return isBlank(uniqueId) ? std::nullopt : std::optional{std::move(uniqueId)};
}

void putLoginData(const std::optional<LoginData>& account) {
    if (!account) return KeyChainUtils::get().setString(keyOf(kLoginData), "");

    // Two texts are handed over, one with the password and one without, and only the first may
    // contain it.
    SerialValue whole = withoutPassword(*account);
    whole.set("pwd", account->pwd);
    KeyChainUtils::get().setSecret(keyOf(kLoginData), obj2str(whole), obj2str(withoutPassword(*account)));
}

std::optional<LoginData> getLoginData() {
    auto account = toLoginData(secureValue(kLoginData));
    // The last guest may be one that stood in while the key ring was locked.
    if (account && account->isTourist) account->uid = getUniqueId().value_or(account->uid);
    return account;
}

void putHistoryLoginData(const std::vector<LoginData>& accounts) {
    SerialValue list = SerialValue::table();
    // Places count from 1 without gaps, because getHistoryLoginData walks up from 1.
    for (int place = 0; const LoginData& account : accounts) list.set(++place, withoutPassword(account));
    KeyChainUtils::get().setString(keyOf(kHistoryLoginData), obj2str(list));
}

std::vector<LoginData> getHistoryLoginData() {
    const SerialValue list = secureValue(kHistoryLoginData);
    std::vector<LoginData> accounts;
    // The first place that holds no table ends the list, so accounts after a gap would not be
    // read.
    for (int place = 1; auto account = toLoginData(list[place]); ++place) accounts.push_back(std::move(*account));
    return accounts;
}

void putTestSwitchData(TestSwitchData data) {
    KeyChainUtils::get().setString(keyOf(kTestSwitchData), obj2str(SerialValue::table({{"isOpen", data.isOpen}})));
}

TestSwitchData getTestSwitchData() {
    return {secureValue(kTestSwitchData)["isOpen"].boolean().value_or(false)};
}

void putAudioStatus(const AudioStatus& status) {
    // The order is effect switch, effect volume, music switch, music volume, and getAudioStatus
    // reads it back the same way.
    ByteArray record;
    record.writeBoolean(status.isEffectEnabled);
    record.writeFloat(status.effectsVolume);
    record.writeBoolean(status.isMusicEnabled);
    record.writeFloat(status.musicVolume);
    ByteRecords::get().storeageData(keyOf(kAudio), record);
}

std::optional<AudioStatus> getAudioStatus() {
    const auto status = restore(keyOf(kAudio), [](ByteArray& record) {
        // The braces matter: they fix the reads from left to right, which the arguments of an
        // ordinary call would not.
        return AudioStatus{record.readBoolean(), record.readFloat(), record.readBoolean(), record.readFloat()};
    });
    // A NaN fails both comparisons. One volume outside 0 to 1 discards all four settings, not just
    // that one.
    const auto isVolume = [](float volume) { return volume >= 0 && volume <= 1; };
    return status && isVolume(status->effectsVolume) && isVolume(status->musicVolume) ? status : std::nullopt;
}

void putAnnounceSrc(PlayerId userId, std::int32_t checksum) {
    // Written as the notices open, where a wait for the disk would be felt; lost with a power cut, it only shows the
    // notices' dot once more.
    storeInt(keyOf(userId, kAnnounceSrc), checksum, Flush::BySystem);
}

std::int32_t getAnnounceSrc(PlayerId userId) {
    // 0 stands for no stored checksum, so a real checksum of 0 can't be told from it.
    return restoreInt(keyOf(userId, kAnnounceSrc)).value_or(0);
}

void putUnsentSwitches(PlayerId userId, const std::map<std::int32_t, std::uint32_t>& words) {
    ByteArray record;
    for (const auto& [key, word] : words) {
        record.writeInt(key);
        // The cast keeps the bits: 0xFFFFFFFF is written as -1 and comes back whole through
        // readUnsignedInt.
        record.writeInt(static_cast<std::int32_t>(word));
    }
    ByteRecords::get().storeageData(keyOf(userId, kUnsentSwitches), record);
}

std::map<std::int32_t, std::uint32_t> getUnsentSwitches(PlayerId userId) {
    return restore(keyOf(userId, kUnsentSwitches),
                   [](ByteArray& record) {
                       std::map<std::int32_t, std::uint32_t> words;
                       while (record.remaining() > 0) {
                           // The key is read in a statement of its own because an assignment
                           // evaluates its right side first; in one line the word would be read
                           // before the key. A record that ends inside a pair gives an empty map,
                           // not the pairs before it.
                           const std::int32_t key = record.readInt();
                           words[key] = record.readUnsignedInt();
                       }
                       return words;
                   })
        .value_or(std::map<std::int32_t, std::uint32_t>{});
}

std::vector<IapReceipt> getIapReceipts(PlayerId userId) {
    // Each receipt is a paid purchase, so those in front of a damaged one are kept.
    std::vector<IapReceipt> receipts;
    // The list lives outside the lambda, so what was collected survives when a read throws. The
    // returned true is there because restore needs a result type that an optional can hold.
    restore(keyOf(userId, kIapReceipts), [&](ByteArray& record) {
        while (record.remaining() > 0) {
            const SerialValue value = str2obj(record.readString());
            const auto verifyInfo = value["verifyInfo"].text();
            const auto id = value["id"].text();
            // An entry that decodes but lacks either text is skipped, and reading goes on with the
            // next.
            if (verifyInfo && id) receipts.push_back({*verifyInfo, *id});
        }
        return true;
    });
    return receipts;
}

void addReceipt(PlayerId userId, const IapReceipt& receipt) {
    auto receipts = getIapReceipts(userId);
    // Adding the same receipt again changes nothing, so a purchase reported twice is kept once.
    if (std::ranges::find(receipts, receipt) != receipts.end()) return;
    receipts.push_back(receipt);
    putIapReceipts(userId, receipts);
}

void delReceipt(PlayerId userId, const IapReceipt& receipt) {
    auto receipts = getIapReceipts(userId);
    // Removes every equal entry; if there is none, the same list is written back.
    std::erase(receipts, receipt);
    putIapReceipts(userId, receipts);
}

int getIapOrderId() {
    return count(kIapOrderId);
}

int generateUniqueId() {
    return count(kNotificationId);
}

void putLocalNotificationInfo(const NotificationRecords& records) {
    SerialValue map = SerialValue::table();
    for (const auto& [strId, entry] : records) {
        map.set(strId, SerialValue::table({{"strId", entry.strId},
                                           {"id", entry.id},
                                           {"content", entry.content},
                                           {"scheduleEndSec", entry.scheduleEndSec}}));
    }
    ByteArray record;
    record.writeString(obj2str(map));
    ByteRecords::get().storeageData(keyOf(kNotificationInfo), record);
}

NotificationRecords getLocalNotificationInfo() {
    const SerialValue map = str2obj(restore(keyOf(kNotificationInfo), &ByteArray::readString).value_or(""));
    NotificationRecords records;
    for (const auto& [key, entry] : map.entries()) {
        const auto strId = key.text();
        const auto id = entry["id"].integer();
        // An entry without a text key or an integer id is left out, while a missing content or end
        // time gets a default. The key of the map, not the strId stored inside the entry, becomes
        // the record's strId.
        if (!strId || !id) continue;
        records[*strId] = {*strId, *id, entry["content"].text().value_or(""),
                           entry["scheduleEndSec"].number().value_or(0)};
    }
    return records;
}

}  // namespace morvask::DataStorage
