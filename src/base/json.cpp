/*
 * Turns text into Json trees and back with the help of nlohmann's library. Parsing feeds events to
 * Builder, which keeps a stack of unfinished containers and folds each one into its parent when it
 * closes. Writing visits the stored variant recursively and lets the library print the result. The
 * typed getters share one checked access to the variant, which throws JsonError on a mismatch.
 */
#include "base/json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace morvask {
namespace {

// The 65th nested container is refused, which bounds the recursion of later walks over a parsed
// tree.
constexpr std::size_t kMaxDepth = 64;
constexpr double kLargestExactInteger = 9007199254740992.0;

// Infinity and not-a-number fail the first comparison, and what passes fits an int64, so callers
// may cast it.
bool isInteger(double value) {
    return std::abs(value) <= kLargestExactInteger && value == std::trunc(value);
}

// The reference points into the variant, so it lasts only until that Json changes or dies.
template <class T>
const T& expect(const auto& value, std::string_view kind) {
    if (const T* found = std::get_if<T>(&value)) return *found;
    throw JsonError{fmt::format("{} was expected", kind)};
}

/// Builds a Json from the parser's events.
class Builder : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // Adds a null placeholder under this name; the value that comes next replaces it in `add`.
    bool key(string_t& name) override {
        open_.back().members.emplace_back(std::move(name), Json{});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        // The parser's own message quotes the text, which may hold a token.
        failedAt = position;
        return false;
    }

    std::size_t failedAt = 0;

private:
    struct Container {
        bool isObject;
        Json::Object members;
        Json::Array items;
    };

    // Puts a finished value where it belongs: at the root, in the member named last, or at the end
    // of the list.
    bool add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool open(bool isObject) {
        if (open_.size() == kMaxDepth) throw JsonError{"nested too deeply"};
        open_.push_back({isObject});
        return true;
    }

    // Popping comes first, so that `add` sees the parent. For {"a":[1]} the list closes into
    // member "a", then the object closes on an empty stack and becomes the result.
    bool close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        return add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    std::vector<Container> open_;
};

}  // namespace

// A friend of Json because it visits the private variant. The ordered type keeps members in
// sequence, where plain nlohmann::json would sort them by key.
struct JsonWriter {
    using Out = nlohmann::ordered_json;

    static Out write(const Json& json) { return std::visit(JsonWriter{}, json.value_); }

    Out operator()(std::monostate) const { return nullptr; }
    Out operator()(bool value) const { return value; }
    // Whole numbers go out without a fraction: 3.0 is written as 3, while 2.5 stays 2.5.
    Out operator()(double value) const { return isInteger(value) ? Out(static_cast<std::int64_t>(value)) : Out(value); }
    Out operator()(const std::string& value) const { return value; }
    Out operator()(const Json::Array& items) const {
        // Starting from an explicit array makes an empty list come out as [] and not as null.
        Out out = Out::array();
        for (const Json& item : items) out.push_back(write(item));
        return out;
    }
    Out operator()(const Json::Object& members) const {
        Out out = Out::object();
        for (const auto& [key, member] : members) out[key] = write(member);
        return out;
    }
};

Json Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        const auto before = text.substr(0, builder.failedAt);
        throw JsonError{fmt::format("malformed JSON in line {}", std::ranges::count(before, '\n') + 1)};
    }
    return std::move(builder.result);
}

std::string Json::dump() const {
    // Compact output on one line. Bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw.
    return JsonWriter::write(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const Json::Array& Json::items() const {
    return expect<Array>(value_, "a list");
}

const Json::Object& Json::members() const {
    return expect<Object>(value_, "an object");
}

// A member that holds null counts as missing here, because `find` hides it.
const Json& Json::at(std::string_view key) const {
    if (const Json* member = find(key)) return *member;
    throw JsonError{fmt::format("\"{}\" is missing", key)};
}

const Json& Json::at(std::size_t index) const {
    // `items` throws first when this is no list. The message counts from 1: index 2 of a list of
    // two reports item 3.
    if (index >= items().size()) throw JsonError{fmt::format("item {} is missing", index + 1)};
    return items()[index];
}

const Json* Json::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const auto& [name, member] : members()) {
        if (name == key) return member.isNull() ? nullptr : &member;
    }
    return nullptr;
}

bool Json::boolean() const {
    return expect<bool>(value_, "true or false");
}

double Json::number() const {
    return expect<double>(value_, "a number");
}

std::int64_t Json::integer() const {
    if (!isInteger(number())) throw JsonError{"a whole number was expected"};
    return static_cast<std::int64_t>(number());
}

const std::string& Json::string() const {
    return expect<std::string>(value_, "a text");
}

// Each enclosing `get` puts its own key in front, so a bad "x" inside "pos" reads: "pos": "x": a
// number was expected.
void Json::throwInMember(std::string_view key, const JsonError& error) {
    throw JsonError{fmt::format("\"{}\": {}", key, error.what())};
}

}  // namespace morvask
