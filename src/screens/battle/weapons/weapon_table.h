#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "ui/res/res_item.h"

namespace morvask {

class Json;

/// How one weapon looks and sounds: a row of content/tables/weapons.json, named as the aircraft table's
/// `attackEffName`. What the weapon does with these is its class's.
struct WeaponRow {
    /// An animation and how it sits on its point.
    struct Look {
        AnimationRes animation;
        double scale = 1;
        Vec2 anchor;
    };

    std::string name;
    std::string sheet;
    std::string fireSound;
    std::string hitSound;
    /// The random wait before each gun fires, in seconds.
    double gunPauseFrom = 0;
    double gunPauseTo = 0;
    /// By their role in the weapon, such as "flash" or "blast".
    std::vector<std::pair<std::string, Look>> looks;
    /// Still frames, by role.
    std::map<std::string, std::string, std::less<>> frames;
    /// Timings in seconds, distances in design pixels, counts and strengths, by name.
    std::map<std::string, double, std::less<>> values;

    static WeaponRow fromJson(const Json& json);
    /// Throws for a weapon that has no row.
    static const WeaponRow& of(std::string_view name);
    static const std::vector<WeaponRow>& all();

    /// These throw, naming the weapon, for a role or value that its row lacks.
    const Look& look(std::string_view role) const;
    const std::string& frame(std::string_view role) const;
    double value(std::string_view key) const;

    /// The sounds, the sheet and the animations, to load before a battle shows the weapon.
    ResList resources() const;
};

}  // namespace morvask
