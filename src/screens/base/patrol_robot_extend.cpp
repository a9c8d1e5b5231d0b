/*
 * Keeps three robots walking between two points in formation. `patrol` sends them all along the
 * present leg; `turn` makes the next leg current and regroups the followers while the leader turns
 * on the spot. `send` counts the walkers under way, and the last arrival leads to the next step.
 */
#include "screens/base/patrol_robot_extend.h"

#include "base/math_util.h"

namespace morvask {
namespace {

struct Place {
    Robot::Type type;
    /// From the leader, on a walk to the right.
    Vec2 offset;
};

constexpr std::array kPath{Vec2{1188, 880}, Vec2{550, 588}};
constexpr std::array kFormation{
    Place{Robot::Type::Member, {-38, 10}},
    Place{Robot::Type::Leader, {0, 0}},
    Place{Robot::Type::Member, {-26, -10}},
};

std::size_t after(std::size_t pathIndex) {
    return (pathIndex + 1) % kPath.size();
}

Vec2 calcOffsetedPosition(Vec2 reference, double degrees, Vec2 offset) {
    const double turned = degrees + MathUtil::angleOfDoudlePoint({}, offset);
    return reference + MathUtil::getPointOfCircle(MathUtil::toRadians(turned), offset.length());
}

}  // namespace

void PatrolRobotExtend::init() {
    for (std::size_t place = 0; place < kFormation.size(); ++place) {
        const auto& [type, offset] = kFormation[place];
        uiTeam_[place] = add<Robot>(type, calcOffsetedPosition(kPath[0], heading(), offset), angle2direct(heading()));
    }
    patrol();
}

void PatrolRobotExtend::patrol() {
    // All three walk equally far in parallel, so the order set here holds for the whole leg.
    for (std::size_t place = 0; place < uiTeam_.size(); ++place) {
        // The nearer robot covers the farther.
        uiTeam_[place]->setLocalZOrder(-static_cast<int>(uiTeam_[place]->getPosition().y));
        send(place, kPath[after(curPathIndex_)], &PatrolRobotExtend::turn);
    }
}

void PatrolRobotExtend::turn() {
    curPathIndex_ = after(curPathIndex_);
    // Every turn is an about-turn: the followers change places, so that each stays on its side of the leader.
    std::swap(uiTeam_.front(), uiTeam_.back());
    // Seen along the new heading, the follower from place 0 stands at (38, -10); now in place 2,
    // it walks to (-26, -10) without crossing the leader's line.
    for (std::size_t place = 0; place < uiTeam_.size(); ++place) {
        // The leader is not counted, so the next `patrol` waits for the two followers alone.
        if (uiTeam_[place]->getType() == Robot::Type::Leader) {
            uiTeam_[place]->turnTo(angle2direct(heading()));
        } else {
            send(place, kPath[curPathIndex_], &PatrolRobotExtend::patrol);
        }
    }
}

void PatrolRobotExtend::send(std::size_t place, Vec2 point, void (PatrolRobotExtend::*next)()) {
    ++uncompleteActionRobotCount_;
    // The frame's delay lets this walk's action end before `next` calls `walkTo`, which stops
    // every action of the robot.
    const auto arrived = [this, next] {
        if (--uncompleteActionRobotCount_ == 0) timeout({this, next}, 0);
    };
    uiTeam_[place]->walkTo(calcOffsetedPosition(point, heading(), kFormation[place].offset), {this, arrived});
}

double PatrolRobotExtend::heading() const {
    return MathUtil::angleOfDoudlePoint(kPath[curPathIndex_], kPath[after(curPathIndex_)]);
}

}  // namespace morvask
