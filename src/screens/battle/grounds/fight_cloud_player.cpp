/*
 * Fills the box with drifting clouds that renew themselves. Each cloud is a sprite with a chain of
 * actions: it moves past the upper edge, starts its successor below the lower edge, and removes
 * itself. The number of clouds therefore stays as init set it, without a timer or a list.
 */
#include "screens/battle/grounds/fight_cloud_player.h"

#include "base/random.h"
#include "engine/nodes/sprite.h"

namespace morvask {
namespace {

constexpr int kLowerClouds = 5;
constexpr int kUpperClouds = 3;
constexpr int kLowerCloudPictures = 3;
/// Pixels sideways for each pixel upward: the slant of the sea.
constexpr double kSlant = 0.4;
/// Clouds also start this far to the left, from where the slant carries them in.
constexpr int kLeadIn = 200;

}  // namespace

FightCloudPlayer::FightCloudPlayer(Height height, Size size, double rotation) : height_{height} {
    setContentSize(size);
    setRotation(rotation);
}

void FightCloudPlayer::init() {
    const int count = height_ == Height::BelowAircraft ? kLowerClouds : kUpperClouds;
    // The first clouds start at random heights, or the box would be empty at first and then fill
    // from below.
    for (int started = 0; started < count; ++started) playCloudEff(true);
}

void FightCloudPlayer::playCloudEff(bool isYRandom) {
    const auto cloud =
        add<Sprite>(height_ == Height::BelowAircraft ? fmt::format("cloud{}_bottom.png", random(1, kLowerCloudPictures))
                                                     : "cloud1_top.png");
    cloud->setRotation(-getRotation());
    cloud->setScale(4 + random(7, 13) / 10.0);

    const double margin = cloud->getHeight() * cloud->getScaleY();
    const double top = getHeight() + margin;
    const Vec2 start{random(-kLeadIn, static_cast<int>(getWidth())), isYRandom ? randomFloat(-margin, top) : -margin};
    cloud->setPosition(start);
    // With a box 1000 high and a margin of 200, a cloud from the lower edge climbs from -200 to
    // 1200 and moves 0.4 * 1400 = 560 sideways.
    cloud->runAction(act::moveTo(random(2, 3), {start.x + kSlant * (top + margin), top})
                         .then({this, [this] { playCloudEff(false); }})
                         .then(act::removeSelf()));
}

}  // namespace morvask
