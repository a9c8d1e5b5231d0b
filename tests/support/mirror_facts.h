#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/id.h"
#include "protocol/wire.h"

namespace morvask::test {

/// What the client's models say at one moment, as named facts.
class Mirror {
public:
    /// Every feature's facts. A feature adds its own with one function in mirror_facts.cpp.
    static Mirror take();
    /// What the windows fetch as they open and a login does not bring, as far as the client holds it: the player's
    /// part in the alliance and the day's donations, the arena's ranks and fights, the mailboxes' headers as far as
    /// they have been paged and the bodies read, the goods of the store and of the alliance's and the arena's shops.
    static Mirror takeFetched();

    /// Whether a fact of that beginning is noted.
    bool holds(std::string_view start) const;
    /// These facts less those of that beginning that `held` lacks: of what one side holds in part, what it holds.
    Mirror within(const Mirror& held, std::string_view start) const;

    /// Two amounts agree when they differ by less than 1, since the wire drops fractions. One that is not noted is 0.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void note(const std::string& name, T amount) { facts_[name] = static_cast<double>(amount); }
    template <class Tag>
    void note(const std::string& name, Id<Tag> id) {
        note(name, id.number());
    }
    void note(const std::string& name, std::string text) { facts_[name] = std::move(text); }
    template <class Record>
    void noteRecord(const std::string& name, const Record& record) {
        note(name, protocol::encode(record).toHex());
    }

    /// One line for each fact that `other` has differently, unless its name starts with one of `ignored`.
    std::vector<std::string> differencesTo(const Mirror& other, const std::vector<std::string>& ignored) const;

private:
    using Fact = std::variant<double, std::string>;

    std::map<std::string, Fact> facts_;
};

}  // namespace morvask::test
