#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace morvask {

/// A value of the text form in which the device stores structured records: none, a boolean, a number, a text or a
/// table. It exists only between a typed record and its stored text.
class SerialValue {
public:
    /// Pairs of key and value, without duplicate keys. A list has the keys 1, 2, 3 and so on.
    using Table = std::vector<std::pair<SerialValue, SerialValue>>;

    SerialValue() = default;
    SerialValue(bool value) : value_{value} {}
    SerialValue(double value) : value_{value} {}
    SerialValue(int value) : value_{static_cast<double>(value)} {}
    SerialValue(std::string value) : value_{std::move(value)} {}
    SerialValue(const char* value) : value_{std::string{value}} {}
    SerialValue(const std::optional<std::string>& value) {
        if (value) value_ = *value;
    }

    /// A table of the given entries, each added as by `set`.
    static SerialValue table(const Table& entries = {});

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isTable() const { return std::holds_alternative<Table>(value_); }

    /// The value when it is of that kind; `integer` takes the whole numbers that fit.
    std::optional<bool> boolean() const { return as<bool>(); }
    std::optional<double> number() const { return as<double>(); }
    std::optional<int> integer() const;
    std::optional<std::string> text() const { return as<std::string>(); }

    /// Empty for anything but a table.
    const Table& entries() const;
    /// None when the key is missing or this is no table.
    const SerialValue& operator[](const SerialValue& key) const;
    /// Adds or replaces an entry of a table. An entry whose key or value is none is left out.
    void set(SerialValue key, SerialValue value);

    bool operator==(const SerialValue& other) const;

private:
    template <class T>
    std::optional<T> as() const {
        const T* value = std::get_if<T>(&value_);
        return value ? std::optional<T>{*value} : std::nullopt;
    }

    std::variant<std::monostate, bool, double, std::string, Table> value_;
};

/// The text form of a value; empty for none.
std::string obj2str(const SerialValue& value);

/// Reads exactly one literal value. Anything else gives none, and so does a text nested deeper or holding more
/// entries than any stored record does.
SerialValue str2obj(std::string_view text);

}  // namespace morvask
