/*
 * Turns a `SerialValue` into a Lua-like table text and back. `obj2str` walks the value
 * recursively, while `str2obj` runs a `Reader` that consumes a view of the text by recursive
 * descent, with no separate token step. A failed `require` throws `Malformed`, which unwinds all
 * levels at once and ends as none in `str2obj`. Reader and writer must change together: the
 * escapes of `quote`, the bracketed keys and the comma after the last entry all depend on what
 * `Reader` accepts.
 */
#include "services/serialization.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace morvask {
namespace {

// An entry inside 64 tables has depth 64 and still passes; one inside 65 is refused. The limit
// bounds the recursion of `readValue`.
constexpr int kDeepestNesting = 64;
// Counted over the whole text, not for each table.
constexpr int kMostEntries = 10'000;

/// The letters that may follow a backslash, and the bytes they stand for.
constexpr std::string_view kEscapeLetters = "nrtabfv\\\"'\n\r";
// Paired with the letters by position: `t` is at index 2, and so is the tab. The last two pairs
// let a backslash before a real line break stand for that break, which is how `quote` writes a
// newline.
constexpr std::string_view kEscapedBytes = "\n\r\t\a\b\f\v\\\"'\n\r";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNameStart(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\0') {
            // Three digits, because the reader takes up to three: a zero byte followed by the
            // character 7 becomes `\0007` and reads back as those two, whereas `\07` would read as
            // the single byte 7.
            quoted += "\\000";
        } else {
            if (c == '"' || c == '\\' || c == '\n') quoted += '\\';
            quoted += c;
        }
    }
    return quoted + '"';
}

struct Malformed {};

/// Reads the text form from left to right and throws `Malformed` at the first thing that does not belong.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_{text} {}

    SerialValue readWhole() {
        SerialValue value = readValue(0);
        skipSpace();
        require(rest_.empty());
        return value;
    }

private:
    static void require(bool condition) {
        if (!condition) throw Malformed{};
    }

    // The end of the text looks like a zero byte, which starts no name, number or quoted text, so
    // callers need no separate check for the end.
    char peek() const { return rest_.empty() ? '\0' : rest_.front(); }

    char next() {
        require(!rest_.empty());
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    // Skips white space and comments that run from `--` to the end of the line. When a search
    // finds nothing, `npos` is cut down to the remaining size and the rest is dropped. The newline
    // after a comment is left for the next round.
    void skipSpace() {
        while (true) {
            rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n\r"), rest_.size()));
            if (!rest_.starts_with("--")) return;
            rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
        }
    }

    // Leading space is gone even when the token does not match. `readValue`, `readKey` and
    // `readTable` rely on this when they call `peek` right after a failed `accept`.
    bool accept(std::string_view token) {
        skipSpace();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    SerialValue readValue(int depth) {
        require(depth <= kDeepestNesting);
        if (accept("{")) return readTable(depth + 1);
        if (peek() == '"' || peek() == '\'') return readText();
        if (!isNameStart(peek())) return accept("-") ? -readNumber() : readNumber();
        return wordValue(readName());
    }

    // Keeps `readKey` from taking one of these as a key: `{true=1}` is malformed.
    static bool isWord(std::string_view name) { return name == "nil" || name == "true" || name == "false"; }

    static SerialValue wordValue(const std::string& word) {
        if (word == "nil") return {};
        require(word == "true" || word == "false");
        return word == "true";
    }

    std::string readName() {
        std::string name;
        while (isNameStart(peek()) || isDigit(peek())) name += next();
        return name;
    }

    double readNumber() {
        // `std::from_chars` would also take a minus sign, `inf` or `nan` for a double; asking for
        // a digit first shuts these out.
        require(isDigit(peek()));
        const char* end = rest_.data() + rest_.size();
        std::from_chars_result result{};
        double number = 0;
        // `std::from_chars` does not know the `0x` prefix, so parsing starts behind it: `0x1F`
        // gives 31. A bare `0x`, or more than 64 bits, sets an error code and is refused.
        if (rest_.starts_with("0x")) {
            std::uint64_t whole = 0;
            result = std::from_chars(rest_.data() + 2, end, whole, 16);
            number = static_cast<double>(whole);
        } else {
            result = std::from_chars(rest_.data(), end, number);
        }
        require(result.ec == std::errc{});
        rest_ = {result.ptr, end};
        return number;
    }

    std::string readText() {
        const char closing = next();
        std::string text;
        for (char c = next(); c != closing; c = next()) {
            // Only a bare line break is refused; one behind a backslash is consumed by
            // `readEscape` and never gets here.
            require(c != '\n' && c != '\r');
            text += c == '\\' ? readEscape() : c;
        }
        return text;
    }

    char readEscape() {
        if (!isDigit(peek())) {
            const auto index = kEscapeLetters.find(next());
            require(index != kEscapeLetters.npos);
            return kEscapedBytes[index];
        }
        // Digits are decimal: `\65` gives 65, the letter A. Values from 256 to 999 fit in three
        // digits but not in a byte, and are refused.
        int code = 0;
        for (int digits = 0; digits < 3 && isDigit(peek()); ++digits) code = code * 10 + (next() - '0');
        require(code <= std::numeric_limits<unsigned char>::max());
        return static_cast<char>(code);
    }

    SerialValue readTable(int depth) {
        SerialValue table = SerialValue::table();
        int listed = 0;
        while (!accept("}")) {
            require(++entries_ <= kMostEntries);
            std::optional<SerialValue> key = readKey(depth);
            // Only entries without a key advance `listed`, and they do so even when the value is
            // `nil`: `{5,nil,7}` gets the keys 1 and 3. In `{[1]="a","b"}` the second entry also
            // has key 1 and replaces the first.
            table.set(key ? std::move(*key) : SerialValue{++listed}, readValue(depth));
            // The closing brace is only looked at here; the loop condition consumes it. A
            // separator before the brace is therefore allowed, as `obj2str` writes it.
            require(accept(",") || accept(";") || peek() == '}');
        }
        return table;
    }

    /// Reads `[key]=` or `name=`; reads nothing before a value that stands alone.
    std::optional<SerialValue> readKey(int depth) {
        if (accept("[")) {
            SerialValue key = readValue(depth);
            require(accept("]") && accept("="));
            return key;
        }
        const auto start = rest_;
        if (isNameStart(peek())) {
            std::string name = readName();
            // The three words are values, and no value is a name.
            if (!isWord(name) && accept("=")) return SerialValue{std::move(name)};
        }
        // The word was no key, so reading goes back to its start and `readValue` sees it again as
        // a value.
        rest_ = start;
        return std::nullopt;
    }

    std::string_view rest_;
    int entries_ = 0;
};

}  // namespace

SerialValue SerialValue::table(const Table& entries) {
    SerialValue table;
    table.value_.emplace<Table>();
    for (const auto& [key, value] : entries) table.set(key, value);
    return table;
}

std::optional<int> SerialValue::integer() const {
    const auto value = number();
    // NaN fails the first comparison, since it equals nothing, and infinity fails the range check,
    // so the cast below gets only values an `int` can hold.
    if (!value || *value != std::trunc(*value) || std::abs(*value) > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

const SerialValue::Table& SerialValue::entries() const {
    static const Table kNoEntries;
    return isTable() ? std::get<Table>(value_) : kNoEntries;
}

// Searches the entries in order. As none has no entries itself, lookups can be chained through a
// missing key. A reference to a found value lasts only until the table changes.
const SerialValue& SerialValue::operator[](const SerialValue& key) const {
    static const SerialValue kNone;
    const auto found = std::ranges::find(entries(), key, &Table::value_type::first);
    return found == entries().end() ? kNone : found->second;
}

// A none value does not remove an entry that is already there. A replaced entry moves to the end:
// setting `a` in `a, b` gives `b, a`. Calling this with a key and value on anything but a table
// throws `std::bad_variant_access`.
void SerialValue::set(SerialValue key, SerialValue value) {
    if (key.isNone() || value.isNone()) return;
    auto& table = std::get<Table>(value_);
    std::erase_if(table, [&](const auto& entry) { return entry.first == key; });
    table.emplace_back(std::move(key), std::move(value));
}

bool SerialValue::operator==(const SerialValue& other) const {
    // Kinds must match, so `true` differs from 1 and the text "1" from the number. Tables are
    // equal only with their entries in the same order.
    return value_ == other.value_;
}

std::string obj2str(const SerialValue& value) {
    if (const auto flag = value.boolean()) return *flag ? "true" : "false";
    // Fourteen significant digits: 3.0 is written as `3`, and 0.1 + 0.2 as `0.3`.
    if (const auto number = value.number()) return fmt::format("{:.14g}", *number);
    if (const auto text = value.text()) return quote(*text);
    if (value.isNone()) return {};

    std::string text = "{\n";
    for (const auto& [key, entry] : value.entries()) text += fmt::format("[{}]={},\n", obj2str(key), obj2str(entry));
    return text + '}';
}

SerialValue str2obj(std::string_view text) {
    try {
        return Reader{text}.readWhole();
    } catch (const Malformed&) {
        return {};
    }
}

}  // namespace morvask
