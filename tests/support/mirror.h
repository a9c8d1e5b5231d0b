#pragma once

#include <map>
#include <string>
#include <variant>

#include "protocol/wire.h"
#include "support/game_test.h"

namespace morvask::test {

/// What the client's models say at one moment, as named facts.
class Mirror {
public:
    /// Every feature's facts. A feature adds its own with one function in mirror.cpp.
    static Mirror take();
    /// What the windows fetch as they open and a login does not bring, as far as the client holds it: the player's
    /// part in the alliance and the day's donations, the arena's ranks and fights.
    static Mirror takeFetched();

    /// Whether a fact of that beginning is noted.
    bool holds(std::string_view start) const;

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

/// Logs in again and fails the test where the models then differ from what they were. `ignored` names the facts, by
/// their beginning, that are known to drift.
void expectMirrorMatchesLogin(GameRig& game, const std::vector<std::string>& ignored = {},
                              const std::string& device = "device");

/// Fetches what `held` holds of `Mirror::takeFetched`, as the windows that show it fetch it when they open.
void fetchAsTheWindowsDo(ServerRig& game, const Mirror& held);

/// Runs for a second, and on while something timed is so near its end that only one side may have finished it.
void waitForQuiet(ServicesRig& game);

}  // namespace morvask::test
