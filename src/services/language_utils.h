#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"

namespace morvask {

class Json;

/// The ids of the languages that have tables.
inline constexpr int kEnglish = 0;
inline constexpr int kSimplifiedChinese = 1;
inline constexpr int kTraditionalChinese = 19;

/// A row of the language list.
struct LanguageRow {
    int id = kEnglish;
    std::string code;
    std::string longCode_ios;
    std::string longCode_android;
    /// Whether it can be chosen.
    bool isOpen = false;
    /// The order in the picker, smaller first.
    int priority = 0;
    /// The text key of its name.
    std::string name;
    std::string iconUrl;

    static LanguageRow fromJson(const Json& json);
};

/// The languages that can be chosen, in the picker's order.
std::vector<LanguageRow> openLanguages();

/// Decides which language the client runs in, remembers it on the device, and fills Language from its tables: the
/// first at start-up, the second when the player enters the game.
class LanguageUtils : public Singleton<LanguageUtils> {
public:
    /// `deviceLocale` is of the form "zh_TW.UTF-8".
    explicit LanguageUtils(std::string deviceLocale) : deviceLocale_{std::move(deviceLocale)} {}

    /// Takes the stored choice, or else the device's language; English when that one is not open.
    void init();
    /// Takes and stores this language. Language is empty afterwards.
    void init(LanguageRow language);

    /// The table "ui" with its long texts and the store's overlay.
    void loadFirstFiles() const;
    /// The tables "fix" and "var".
    void loadSecondFiles() const;
    void reloadFirstFiles() const;

    /// The language's folder: "en", "zh_CN" or "zh_TW".
    std::string getCode() const;
    int getId() const { return languageData_.id; }
    /// The device's own language, whether it has tables or not.
    const std::string& getDeviceLocale() const { return deviceLocale_; }

private:
    void load(std::string_view table) const;

    std::string deviceLocale_;
    LanguageRow languageData_{.code = "en"};
};

}  // namespace morvask
