#pragma once

#include <map>
#include <optional>

#include "protocol/award/award_data.h"

namespace morvask {

/// An award that the server granted with a reply and that the client grants to the models only later, where the
/// player sees it: a battle's, with its result. What the server tells of the player in whole in between (a resource
/// push, a march's return home, an item's count) holds its part of the award already, and that part is not granted
/// again.
class HeldAward {
public:
    HeldAward() = default;
    /// Held from now: the reply that carried it has just come.
    explicit HeldAward(protocol::AwardData award);

    /// Grants, once, what the server has not told in whole since.
    void grant();
    /// A login has brought the whole player: nothing is left to grant.
    void drop() { award_.reset(); }

    /// What the handlers of the server's word in whole call.
    static void toldResources();
    static void toldDiamonds();
    static void toldExperience();
    static void toldEnergy();
    static void toldArenaPoints();
    static void toldProp(std::int64_t sid);
    static void toldAircraft(std::int64_t sid);
    static void toldEveryAircraft();

private:
    /// How often each part has been told, counted from the start.
    struct Marks {
        std::uint64_t resources = 0;
        std::uint64_t diamonds = 0;
        std::uint64_t experience = 0;
        std::uint64_t energy = 0;
        std::uint64_t arenaPoints = 0;
        std::uint64_t everyAircraft = 0;
        std::map<std::int64_t, std::uint64_t> props;
        std::map<std::int64_t, std::uint64_t> aircraft;
    };
    static Marks& marks();

    /// What is still the client's to grant.
    protocol::AwardData untold() const;

    std::optional<protocol::AwardData> award_;
    Marks since_;
};

}  // namespace morvask
