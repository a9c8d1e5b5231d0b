/*
 * Reads the weapon rows from their table and answers lookups in them by name, role or key.
 * `fromJson` builds a row, `of` finds it, and the accessors fetch its parts. A failed lookup
 * throws with the weapon's name in the message, so a gap in the table shows up as an error and not
 * as a silent default.
 */
#include "screens/battle/weapons/weapon_table.h"

#include <stdexcept>

#include "rules/table.h"

namespace morvask {
namespace {

const Table<WeaponRow> weapons{"weapons"};

Vec2 pointOf(const Json& json) {
    // Fewer than two numbers throw here; further ones are ignored.
    const auto pair = json.as<std::vector<double>>();
    return {pair.at(0), pair.at(1)};
}

[[noreturn]] void throwMissing(const WeaponRow& row, std::string_view what) {
    throw std::out_of_range{fmt::format("the weapon {} has no {}", row.name, what)};
}

}  // namespace

WeaponRow WeaponRow::fromJson(const Json& json) {
    // The pair is a range, read through the point helper: [0.1, 0.3] becomes `gunPauseFrom` 0.1
    // and `gunPauseTo` 0.3.
    const Vec2 gunPause = pointOf(json.at("gunPause"));
    WeaponRow row{.name = json.get<std::string>("name"),
                  .sheet = json.get<std::string>("sheet"),
                  .fireSound = json.get<std::string>("fireSound"),
                  .hitSound = json.get<std::string>("hitSound"),
                  .gunPauseFrom = gunPause.x,
                  .gunPauseTo = gunPause.y};
    for (const auto& [role, look] : json.at("looks").members()) {
        row.looks.emplace_back(role, Look{AnimationRes::fromJson(look.at("animation")), look.get<double>("scale"),
                                          pointOf(look.at("anchor"))});
    }
    // Frames and values are optional, and a row without them keeps empty maps; the fields read
    // above and the looks are required.
    if (const Json* frames = json.find("frames")) {
        for (const auto& [role, frame] : frames->members()) row.frames.emplace(role, frame.as<std::string>());
    }
    if (const Json* values = json.find("values")) {
        for (const auto& [key, value] : values->members()) row.values.emplace(key, value.as<double>());
    }
    return row;
}

const WeaponRow& WeaponRow::of(std::string_view name) {
    // A linear search that returns a reference into the table itself, so callers may keep it
    // without copying the row.
    for (const WeaponRow& row : weapons) {
        if (row.name == name) return row;
    }
    throw std::out_of_range{fmt::format("no weapon {} in the weapons table", name)};
}

const std::vector<WeaponRow>& WeaponRow::all() {
    return weapons.rows();
}

const WeaponRow::Look& WeaponRow::look(std::string_view role) const {
    // Looks are a vector in table order, so this is a scan, and the first entry with the role
    // wins.
    const auto found = std::ranges::find(looks, role, [](const auto& entry) { return std::string_view{entry.first}; });
    if (found == looks.end()) throwMissing(*this, fmt::format("look {}", role));
    return found->second;
}

const std::string& WeaponRow::frame(std::string_view role) const {
    const auto found = frames.find(role);
    if (found == frames.end()) throwMissing(*this, fmt::format("frame {}", role));
    return found->second;
}

double WeaponRow::value(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) throwMissing(*this, fmt::format("value {}", key));
    return found->second;
}

ResList WeaponRow::resources() const {
    // Still frames get no entries of their own. A weapon with two looks yields five items: two
    // sounds, the sheet and two animations.
    ResList items{fireSound, hitSound, sheet};
    for (const auto& [role, look] : looks) items.emplace_back(look.animation);
    return items;
}

}  // namespace morvask
