#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/singleton.h"

namespace morvask {

class Json;

/// What a placeholder is filled with: a text, a number in its shortest form (5, 2.5), or nothing.
struct TextArgument {
    TextArgument(std::nullopt_t) {}
    TextArgument(std::string value) : text{std::move(value)} {}
    TextArgument(std::string_view value) : text{value} {}
    TextArgument(const char* value) : text{value} {}
    template <class T>
    requires std::is_arithmetic_v<T> TextArgument(T number) : text{numberText(static_cast<double>(number))} {}
    template <class T>
    TextArgument(const std::optional<T>& value) : text{value ? TextArgument{*value}.text : std::nullopt} {}

    /// At most 14 significant digits, and no point in a whole number.
    static std::string numberText(double number);

    std::optional<std::string> text;
};

/// Every visible text, by key. LanguageUtils fills it.
class Language : public Singleton<Language> {
public:
    /// The text with "#1", "#2" and so on replaced by the arguments, in one pass; a placeholder without an argument
    /// stays, and all do when the first argument is absent. No key gives "", an unknown key "??".
    template <class... Args>
    static std::string get(std::string_view key, const Args&... args) {
        return getWith(key, std::array<TextArgument, sizeof...(Args)>{TextArgument{args}...});
    }

    /// The same for arguments that come as a list.
    static std::string getWith(std::string_view key, std::span<const TextArgument> arguments);

    static bool has(std::string_view key);

    /// Forgets every text.
    static void init();
    /// Merges an object of texts; they replace earlier ones of the same key.
    static void addLang(const Json& table);

private:
    std::map<std::string, std::string, std::less<>> datas_;
};

}  // namespace morvask
