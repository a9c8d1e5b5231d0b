#pragma once

#include <array>

#include "screens/base/robot.h"

namespace morvask {

/// A leader and two followers who walk the apron up and down for ever, in a formation that turns with them.
class PatrolRobotExtend : public Node {
private:
    void init() override;
    void patrol();
    void turn();
    /// Sends a robot to its place in the formation around `point`; `next` follows a frame after the last has arrived.
    void send(std::size_t place, Vec2 point, void (PatrolRobotExtend::*next)());
    /// Of the present leg, in degrees.
    double heading() const;

    /// By place in the formation.
    std::array<Handle<Robot>, 3> uiTeam_;
    /// The point at which the present leg starts.
    std::size_t curPathIndex_ = 0;
    int uncompleteActionRobotCount_ = 0;
};

}  // namespace morvask
