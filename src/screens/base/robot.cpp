/*
 * Moves and animates one robot. Each activity starts through `begin`, which clears the running
 * actions and picks the drawing from `direct_`, so the direction has to be set before it is
 * called.
 */
#include "screens/base/robot.h"

#include "base/math_util.h"
#include "engine/nodes/animate.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr int kDirections = 8;
constexpr double kSector = 360.0 / kDirections;
constexpr double kSecondsPerPixel = 0.02;

bool facesUp(RobotDirect direct) {
    return direct >= RobotDirect::RT && direct <= RobotDirect::LT;
}

// Both tests rely on the order of the enum: LB shows the "rb" drawing flipped, RT the "rt" drawing
// as it is.
bool isMirrored(RobotDirect direct) {
    return direct >= RobotDirect::LT && direct <= RobotDirect::B;
}

}  // namespace

RobotDirect angle2direct(double degrees) {
    // Rounds down, not towards zero: -30 degrees gives sector -1, which wraps to 7, RB.
    const auto sector = static_cast<std::int64_t>(std::floor((degrees + kSector / 2) / kSector));
    return static_cast<RobotDirect>(floorMod(sector, kDirections));
}

Robot::Robot(Type type, Vec2 position, RobotDirect direct) : type_{type}, direct_{direct} {
    setPosition(position);
    standing(direct);
}

void Robot::walkTo(Vec2 target, Callback<> arrived) {
    direct_ = angle2direct(MathUtil::angleOfDoudlePoint(getPosition(), target));
    runAction(act::forever(begin("walk")));
    const auto arrive = [this, arrived] {
        // Stand first: `standing` stops all actions, and would cancel a walk that `arrived` had
        // just started.
        standing(direct_);
        arrived();
    };
    runAction(act::moveTo(kSecondsPerPixel * MathUtil::pointToPointDistance(getPosition(), target), target)
                  .then({this, arrive}));
}

void Robot::turnTo(RobotDirect direct) {
    if (direct == direct_) return;
    if (type_ == Type::Member) return standing(direct);
    // `direct_` keeps the old heading until the rotation has played, so the animation is chosen by
    // where the turn begins.
    runAction(begin("rotation").then({this, [this, direct] { standing(direct); }}));
}

void Robot::standing(RobotDirect direct) {
    direct_ = direct;
    runAction(act::forever(begin("standing")));
}

Action Robot::begin(std::string_view activity) {
    stopAllActions();
    const AnimationPtr animation = ResLoader::get().getAnimation(fmt::format(
        "{}_{}_{}", type_ == Type::Leader ? "robotLeader" : "robotMember", activity, facesUp(direct_) ? "rt" : "rb"));
    if (animation) setSpriteFrame(animation->frames.front());
    setFlippedX(isMirrored(direct_));
    return act::animate(animation);
}

}  // namespace morvask
