#pragma once

#include <map>

#include "engine/scene/node.h"

namespace morvask {

class AircraftLoc;

/// The idle aircraft on the apron: one stand for each kind, with the kind's picture and its count.
class AircraftLocsContainerExtend : public Node {
public:
    /// A tap, at a screen point. On an occupied stand it shows the kind's details.
    void onTouch(Vec2 point) const;

private:
    void init() override;
    void updatePlaneNum();

    /// By sid, for the kinds at home.
    std::map<int, Handle<AircraftLoc>> uiAircraftLocs_;
};

}  // namespace morvask
