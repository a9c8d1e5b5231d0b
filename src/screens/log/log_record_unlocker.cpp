#include "screens/log/log_record_unlocker.h"

#include <cmath>

#include "base/log_recorder.h"
#include "base/math_util.h"
#include "platform/deployment.h"
#include "screens/log/log_recorder_float_icon.h"

namespace morvask {
namespace {

constexpr Millis kLongPress = 1000;
constexpr double kToleranceDegrees = 20;

void print(std::string_view text) {
    logInfo("<LogRecordUnlocker>: \t{}", text);
}

}  // namespace

TouchClaim LogRecordUnlocker::touchBegan(const Touch&) {
    touchStart_ = TimeUtils::getCurrentMillis();
    return TouchClaim::Swallow;
}

void LogRecordUnlocker::touchEnded(const Touch& touch) {
    if (nextSwipe_) {
        swiped(touch.location - touch.start);
    } else if (TimeUtils::getCurrentMillis() - touchStart_ >= kLongPress) {
        print("开始");
        nextSwipe_ = 0;
    }
}

void LogRecordUnlocker::swiped(Vec2 distance) {
    const auto& directions = Deployment::settings().logUnlockDirections;
    const double angle = std::fmod(MathUtil::angleOfDoudlePoint({}, distance) + 360, 360);
    print(fmt::format("角度:\t{:.1f}", angle));
    if (std::abs(std::remainder(angle - directions.at(*nextSwipe_), 360)) > kToleranceDegrees) {
        print("错误");
        nextSwipe_.reset();
    } else if (++*nextSwipe_ == directions.size()) {
        print("解锁");
        LogRecorder::get().setIsEnabled(true);
        LogIcon::show();
        removeFromParent();
    }
}

}  // namespace morvask
