/*
 * Looks texts up by key and fills their numbered placeholders. Every call works on one shared map,
 * which has to be filled by addLang before a lookup can succeed. Tables are merged in the order
 * they come, and init empties the map so that no text of an earlier language remains.
 */
#include "services/language.h"

#include <charconv>

#include "base/json.h"
#include "base/log.h"

namespace morvask {
namespace {

std::string fillPlaceholders(std::string_view text, std::span<const TextArgument> arguments) {
    std::string filled;
    for (auto mark = text.find('#'); mark != text.npos; mark = text.find('#')) {
        std::size_t number = 0;
        // With no digits, or a number too large, from_chars leaves the number at 0 and the mark is
        // copied as it stands. All digits are taken: "#12" is placeholder 12, not 1 followed by a
        // 2.
        const char* end = std::from_chars(text.data() + mark + 1, text.data() + text.size(), number).ptr;
        const auto length = static_cast<std::size_t>(end - text.data());
        if (number >= 1 && number <= arguments.size() && arguments[number - 1].text) {
            filled += text.substr(0, mark);
            filled += *arguments[number - 1].text;
        } else {
            filled += text.substr(0, length);
        }
        // Only the rest of the template is searched next, so a "#2" inside an inserted argument is
        // not filled.
        text.remove_prefix(length);
    }
    return filled += text;
}

}  // namespace

std::string TextArgument::numberText(double number) {
    return fmt::format("{:.14g}", number == 0 ? 0 : number);  // Never "-0".
}

std::string Language::getWith(std::string_view key, std::span<const TextArgument> arguments) {
    if (key.empty()) return {};
    const auto& datas = Singleton::get().datas_;
    const auto found = datas.find(key);
    if (found == datas.end()) {
        logInfo("<Class Language>,id:< {} >is wrong number,can not get info!", key);
        return "??";
    }
    return arguments.empty() || !arguments.front().text ? found->second : fillPlaceholders(found->second, arguments);
}

bool Language::has(std::string_view key) {
    return Singleton::get().datas_.contains(key);
}

void Language::init() {
    Singleton::get().datas_.clear();
}

void Language::addLang(const Json& table) {
    auto& datas = Singleton::get().datas_;
    for (const auto& [key, text] : table.members()) datas.insert_or_assign(key, text.as<std::string>());
}

}  // namespace morvask
