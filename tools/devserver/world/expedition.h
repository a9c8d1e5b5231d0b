#pragma once

#include <map>
#include <optional>

#include "devserver/player/player.h"
#include "protocol/world/map_cell.h"

namespace morvask::devserver {

/// What the server knows of a march beyond the record that its owner sees.
struct Mission {
    MapCell target;
    bool isAttackOnly = false;
    /// When it next arrives somewhere; 0 while it is stationed.
    Seconds due = 0;
    /// Who has been warned of it; 0 for nobody.
    Id warnedId = 0;
    ResourceCosts cargo;

    void fields(protocol::Wire& wire);
};

/// Every march in the world, as the world's record.
struct Missions {
    static constexpr std::string_view kKind = "missions";
    /// The owner's id and the march's.
    using Key = std::pair<Id, Id>;

    std::map<Key, Mission> all;

    void fields(protocol::Wire& wire);
};

/// One march within a transaction. It keeps the owner's record, the mission and the warning in step.
class Expedition {
public:
    /// Sends a squad, already taken from the idle aircraft, on its way; `threatenedId` is warned unless it is 0.
    static Expedition launch(Context owner, protocol::March march, bool isAttackOnly, Id threatenedId);

    /// Refuses when the player has no such march.
    static Expedition of(Context owner, Id marchId);
    /// The march that holds a resource point.
    static std::optional<Expedition> stationedAt(Context context, MapCell cell);
    /// Of all players' marches the one that has arrived first, if any has by now.
    static std::optional<Expedition> firstDue(Context context);

    Context owner() const { return owner_; }
    protocol::March& march() const { return march_; }
    Mission& mission() const { return mission_; }

    /// What a stationed march has collected by `time`.
    ResourceCost collected(Seconds time) const;

    /// These two tell only the player who was warned; the owner hears by the reply or by `pushState`.
    void station(Seconds time) const;
    void turnHome(Seconds arrival) const;
    void pushState() const;

    /// These two end it, and tell the owner: with nothing left, or with the squad and its cargo at home.
    void perish() const;
    void comeHome() const;

private:
    Expedition(Context owner, Id marchId);

    void withdrawWarning() const;
    void erase() const;

    Context owner_;
    protocol::March& march_;
    Mission& mission_;
};

}  // namespace morvask::devserver
