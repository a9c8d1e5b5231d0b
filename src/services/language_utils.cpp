/*
 * Picks the language at start-up and loads its JSON tables into the shared Language map. Choosing
 * comes first, since the chosen row names the folder that the tables are read from and choosing
 * empties the map. After that the first files and then the second are merged, and a later table
 * replaces equal keys of an earlier one.
 */
#include "services/language_utils.h"

#include <algorithm>

#include "base/json.h"
#include "base/string_utils.h"
#include "platform/deployment.h"
#include "platform/files.h"
#include "services/data_storage.h"
#include "services/language.h"

namespace morvask {
namespace {

using LanguageList = std::vector<LanguageRow>;

LanguageList readLanguageList() {
    return Json::parse(Files::get().require("res/data/lang/languageList.json")).as<LanguageList>();
}

LanguageList::const_iterator findById(const LanguageList& list, int id) {
    return std::ranges::find(list, id, &LanguageRow::id);
}

LanguageList::const_iterator findByLocale(const LanguageList& list, std::string_view locale) {
    // "zh_TW.UTF-8" gives "zh" and then "TW"; only these first two tags matter.
    const auto tags = StringUtils::split(locale, "_-.@");
    if (tags.empty()) return list.end();
    const bool isTraditional = tags.size() > 1 && tags[0] == "zh" &&
                               (tags[1] == "TW" || tags[1] == "HK" || tags[1] == "MO" || tags[1] == "Hant");
    // Traditional Chinese is found by id because the first tag, "zh", does not tell the two
    // scripts apart.
    return isTraditional ? findById(list, kTraditionalChinese) : std::ranges::find(list, tags[0], &LanguageRow::code);
}

}  // namespace

LanguageRow LanguageRow::fromJson(const Json& json) {
    return {.id = json.get<int>("id"),
            .code = json.get<std::string>("code"),
            .longCode_ios = json.get<std::string>("longCode_ios"),
            .longCode_android = json.get<std::string>("longCode_android"),
            .isOpen = json.get<bool>("isOpen"),
            .priority = json.get<int>("priority"),
            .name = json.get<std::string>("name"),
            .iconUrl = json.get<std::string>("iconUrl")};
}

std::vector<LanguageRow> openLanguages() {
    LanguageList list = readLanguageList();
    std::erase_if(list, [](const LanguageRow& row) { return !row.isOpen; });
    // Rows of equal priority keep their order in the file.
    std::ranges::stable_sort(list, {}, &LanguageRow::priority);
    return list;
}

void LanguageUtils::init() {
    const LanguageList list = readLanguageList();
    const auto stored = DataStorage::getAPPLang();
    auto row = stored ? findById(list, *stored) : list.end();
    // The device's language is tried only when nothing is stored or the stored id has left the
    // list. A stored language that is listed but closed goes straight to English.
    if (row == list.end()) row = findByLocale(list, deviceLocale_);
    if (row == list.end() || !row->isOpen) row = findById(list, kEnglish);
    // If the list has no English row either, the index equals the size and at() throws.
    init(list.at(static_cast<std::size_t>(row - list.begin())));
}

void LanguageUtils::init(LanguageRow language) {
    languageData_ = std::move(language);
    Language::init();
    DataStorage::putAPPLang(languageData_.id);
}

void LanguageUtils::loadFirstFiles() const {
    load("ui");
    load("longTextDes");
    if (getId() == kEnglish) return;  // Only the Chinese tables have overlays.
    // The overlay comes last so that its texts replace those of the two tables above.
    if (CUR_SDK() == SDKType::PLATFORM_TAVRIX) load("sdk_tavrix");
    if (CUR_SDK() == SDKType::PLATFORM_360) load("sdk_360");
}

void LanguageUtils::loadSecondFiles() const {
    load("fix");
    load("var");
}

void LanguageUtils::reloadFirstFiles() const {
    // This also drops the texts of the second files, which stay missing until loadSecondFiles runs
    // again.
    Language::init();
    loadFirstFiles();
}

std::string LanguageUtils::getCode() const {
    // The Android code wins on every platform; the iOS code and then the short code are used only
    // when it is blank.
    if (!isBlank(languageData_.longCode_android)) return languageData_.longCode_android;
    return isBlank(languageData_.longCode_ios) ? languageData_.code : languageData_.longCode_ios;
}

void LanguageUtils::load(std::string_view table) const {
    Language::addLang(Json::parse(Files::get().require(fmt::format("res/data/lang/{}/{}.json", getCode(), table))));
}

}  // namespace morvask
