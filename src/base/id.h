#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <functional>

namespace morvask {

/// The id of one thing of a kind: a player, an alliance, a building, an aircraft. Each kind is a type of its own, so
/// a record that holds several ids cannot take one for another, and an id is made from a number only on purpose:
///
///     PlayerId leader{42};
///     leader.number();  // 42, for what must see the number itself
///
/// On the wire an id travels as its number, at the width its record gives (`protocol/wire.h`). 0 is no id.
template <class Tag>
class Id {
public:
    constexpr Id() = default;
    constexpr explicit Id(std::int64_t number) : number_{number} {}

    constexpr std::int64_t number() const { return number_; }

    friend constexpr bool operator==(Id, Id) = default;
    friend constexpr auto operator<=>(Id, Id) = default;

private:
    std::int64_t number_ = 0;
};

struct PlayerTag;
struct AllianceTag;
struct BuildingTag;
struct AircraftTag;

using PlayerId = Id<PlayerTag>;
using AllianceId = Id<AllianceTag>;
/// One building in a city; a building's kind is `protocol::BuildingKind`.
using BuildingId = Id<BuildingTag>;
/// One aircraft a player holds; an aircraft's kind is its sid in the aircraft table.
using AircraftId = Id<AircraftTag>;

template <class T>
inline constexpr bool isId = false;
template <class Tag>
inline constexpr bool isId<Id<Tag>> = true;

}  // namespace morvask

template <class Tag>
struct std::hash<morvask::Id<Tag>> {
    std::size_t operator()(morvask::Id<Tag> id) const noexcept { return std::hash<std::int64_t>{}(id.number()); }
};

/// Logs as its number.
template <class Tag>
struct fmt::formatter<morvask::Id<Tag>> : fmt::formatter<std::int64_t> {
    auto format(morvask::Id<Tag> id, fmt::format_context& context) const {
        return fmt::formatter<std::int64_t>::format(id.number(), context);
    }
};
