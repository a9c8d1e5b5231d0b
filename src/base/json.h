#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace morvask {

/// Text that is not JSON, or JSON of another shape than its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value, for reading files and messages into typed structs and for writing them. Objects keep their order.
/// Asking for a member that is missing, or for another type than the value has, throws JsonError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : value_{value} {}
    Json(const char* value) : value_{std::string{value}} {}
    Json(std::string_view value) : value_{std::string{value}} {}
    Json(std::string value) : value_{std::move(value)} {}
    Json(Array items) : value_{std::move(items)} {}
    Json(Object members) : value_{std::move(members)} {}
    template <class T>
    requires std::is_arithmetic_v<T> Json(T value) : value_{static_cast<double>(value)} {}

    static Json parse(std::string_view text);
    std::string dump() const;

    bool isNull() const { return value_.index() == 0; }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    const Array& items() const;
    const Object& members() const;
    const Json& at(std::string_view key) const;
    const Json& at(std::size_t index) const;
    /// Null when this is no object, or the member is missing or null.
    const Json* find(std::string_view key) const;

    /// T is a bool, number, enum, string, vector of such, or a struct with `static T fromJson(const Json&)`.
    template <class T>
    T as() const {
        if constexpr (std::is_same_v<T, bool>) {
            return boolean();
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(number());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(integer());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return string();
        } else if constexpr (requires { T::fromJson(*this); }) {
            return T::fromJson(*this);
        } else {
            T list;
            for (const Json& item : items()) list.push_back(item.as<typename T::value_type>());
            return list;
        }
    }

    template <class T>
    T get(std::string_view key) const {
        const Json& member = at(key);
        try {
            return member.as<T>();
        } catch (const JsonError& error) {
            throwInMember(key, error);
        }
    }

    template <class T>
    T get(std::string_view key, T fallback) const {
        return find(key) ? get<T>(key) : std::move(fallback);
    }

    template <class T>
    std::optional<T> optional(std::string_view key) const {
        return find(key) ? std::optional{get<T>(key)} : std::nullopt;
    }

private:
    bool boolean() const;
    double number() const;
    std::int64_t integer() const;
    const std::string& string() const;
    [[noreturn]] static void throwInMember(std::string_view key, const JsonError& error);

    friend struct JsonWriter;
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace morvask
