#pragma once

#include <string>

#include "engine/nodes/sprite.h"

namespace morvask {

/// Counter-clockwise from the right; T is up on the screen.
enum class RobotDirect { R, RT, T, LT, L, LB, B, RB };

/// Each direction covers 45 degrees, its lower bound included.
RobotDirect angle2direct(double degrees);

/// One robot of the patrol. Two headings are drawn; the others are these or their mirror images.
class Robot : public Sprite {
public:
    enum class Type { Leader, Member };

    Robot(Type type, Vec2 position, RobotDirect direct);

    Type getType() const { return type_; }
    /// In a straight line; on arrival the robot stands, facing the way it came. Cuts a turn short.
    void walkTo(Vec2 target, Callback<> arrived);
    /// Only the leader has a turn to show; a member faces the new way at once.
    void turnTo(RobotDirect direct);

private:
    void standing(RobotDirect direct);
    /// Stops what the robot does, and gives one play of `activity` in its present direction.
    Action begin(std::string_view activity);

    Type type_;
    RobotDirect direct_;
};

}  // namespace morvask
