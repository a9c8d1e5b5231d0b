#pragma once

#include "engine/scene/node.h"
#include "screens/common/aircraft_geometry.h"

namespace morvask {

/// The picture of one aircraft kind with its engines running: `add<AircraftModel>(Camp::CAMP1, sid)`.
///
/// It has no size; its origin is the centre of a body within 340 by 240. Camp 1 heads for the upper right, camp 2 for
/// the lower left. Making one throws for a sid that is no aircraft.
class AircraftModel : public Node {
public:
    /// The z order of a hit's explosion: over the body.
    static constexpr int kHitOrder = 150;

    AircraftModel(Camp camp, int sid) : geometry_{AircraftGeometry::of(camp, sid)} {}

    int getSid() const { return geometry_.sid; }
    Camp getCamp() const { return geometry_.camp; }

    /// The guns, in firing order.
    const std::vector<Vec2>& getFireMountPoints() const { return geometry_.guns; }
    /// The z order of muzzle effects.
    int getFireMountChildIndex() const;
    const std::vector<Triangle>& getHitPoints() const { return geometry_.hitAreas; }

    /// Blows up, with all that is attached, and then removes itself. Needs the battle's resources.
    void act_die();

private:
    void init() override;
    void addRotor(Vec2 hub, int number);
    void addFlame(Vec2 nozzle);
    void addTrail(Vec2 root);
    bool isCamp1() const { return getCamp() == Camp::CAMP1; }

    const AircraftGeometry& geometry_;
};

}  // namespace morvask
