#pragma once

#include <map>

#include "base/id.h"
#include "engine/widgets/layout.h"

namespace morvask {

/// Lets an alliance's leader mark another alliance as hostile, neutral or friendly.
class AlliancePopSocial : public Layout {
public:
    enum class Relation { Hostile = 1, Friendly, Neutral };

    /// Asks, and tells the server when the answer changes the relation. A full list is reported instead.
    static void choose(AllianceId allianceId);

    /// Starts at the present relation to that alliance.
    explicit AlliancePopSocial(AllianceId allianceId);

    Relation state() const { return state_; }

private:
    void addOption(Relation relation, const std::string& badge, std::string_view textKey);
    void select(Relation relation);

    Relation state_ = Relation::Neutral;
    std::map<Relation, Handle<Node>> ticks_;
};

}  // namespace morvask
