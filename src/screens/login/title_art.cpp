/*
 * Draws the title picture and keeps it moving: two looping sparkles, a sequence of lights and a
 * drifting cloud, the last two started anew every three seconds. Places are written as measured on
 * the picture from its top left, and addLight() turns them into the engine's coordinates.
 */
#include "screens/login/title_art.h"

#include "base/random.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "services/language_utils.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr Size kPictureSize{640, 1136};
constexpr double kCycleSeconds = 3;
constexpr Vec2 kSparklePlace{510, 100};

struct Light {
    const char* animation;
    double startSeconds;
    Vec2 place;
    bool hasTwin;
};

// The last light starts at 1.9 s, inside the cycle of 3 s. A start beyond kCycleSeconds would fall
// into the next round. The names must match those loaded in resources().
constexpr Light kLights[] = {
    {"xian1", 0, {440, 72}, true},    {"xian2", 0.6, {415, 278}, true},  {"xian3", 0.9, {320, 238}, false},
    {"deng1", 1.2, {320, 36}, false}, {"deng2", 1.9, {560, 130}, false},
};

constexpr const char* CLOUD_NAMES[] = {"cloud1_bottom.png", "cloud2_bottom.png", "cloud3_bottom.png"};
constexpr double kCloudRotation = 24;
constexpr int kCloudOpacity = 150;

AnimationRes animation(const std::string& name, int lastFrame, double delay) {
    return {.name = name, .url = name + "_000", .endIndex = lastFrame, .delay = delay};
}

}  // namespace

ResList TitleArt::resources() {
    return {"res/images/loadingBack.plist", "res/images/loading/loading.plist", "res/images/loading/loadingEff.plist",
            animation("deng1", 6, 0.12),    animation("deng2", 7, 0.12),        animation("dian", 9, 0.1),
            animation("xian1", 9, 0.1),     animation("xian2", 5, 0.1),         animation("xian3", 7, 0.1)};
}

void TitleArt::init() {
    setContentSize(kPictureSize);
    REL::relParent(add<Sprite>("big_startscene.jpg"));
    // The picture itself carries the simplified Chinese title.
    if (const LanguageUtils& language = LanguageUtils::get(); language.getId() != kSimplifiedChinese) {
        REL::toParent(H::Center, V::Top,
                      add<Sprite>(fmt::format("res/images/loading/appName_{}.jpg", language.getCode())));
    }
    for (const bool isMirrored : {false, true}) {
        addLight(ResLoader::get().createAnimationSpriteRandom("dian", true), kSparklePlace, isMirrored);
    }
    // Each effect plays once right away, so the picture does not wait a cycle for its first lights
    // and cloud.
    for (const auto play : {&TitleArt::playLoadingEff, &TitleArt::playCloud}) {
        (this->*play)();
        interval({this, play}, kCycleSeconds);
    }
}

void TitleArt::playLoadingEff() {
    for (const Light& light : kLights) {
        // The light is captured by value, as the timer runs after the loop has moved on.
        const auto play = [this, light] {
            addLight(ResLoader::get().createAnimationSpriteRunOnce(light.animation), light.place);
            if (light.hasTwin)
                addLight(ResLoader::get().createAnimationSpriteRunOnce(light.animation), light.place, true);
        };
        timeout({this, play}, light.startSeconds);
    }
}

// Mirroring flips both the image and its place. On the 640 wide picture "xian1" at 440 gets its
// twin at 640 - 440 = 200, and its 72 from the top becomes 1136 - 72 = 1064 from the bottom.
void TitleArt::addLight(NodePtr light, Vec2 place, bool isMirrored) {
    light->setFlippedX(isMirrored);
    light->setPosition({isMirrored ? getWidth() - place.x : place.x, getHeight() - place.y});
    addChild(std::move(light));
}

void TitleArt::playCloud() {
    const auto cloud = add<Sprite>(CLOUD_NAMES[random(0, std::ssize(CLOUD_NAMES) - 1)]);
    cloud->setRotation(kCloudRotation);
    cloud->setOpacity(kCloudOpacity);
    // Gives a scale from 6.9 to 7.5; dividing by 10.0 rather than 10 keeps the fraction.
    cloud->setScale(6 + random(9, 15) / 10.0);

    // The start and end points are reckoned from the scaled width, so that the cloud comes in from
    // beyond the left edge and leaves beyond the right one.
    const double width = cloud->getWidth() * cloud->getScaleX();
    const double y = randomFloat(100, getHeight() / 2);
    cloud->setPosition({randomFloat(-width, -width / 2), y});
    const Vec2 end{getWidth() + randomFloat(width / 2, width), y};
    // A crossing takes 5.5 to 6.5 s while a new cloud comes every 3 s, so several can be in
    // flight. Each removes itself at the end, or they would pile up.
    cloud->runAction(act::moveTo(5 + randomFloat(0.5, 1.5), end).then(act::removeSelf()));
}

}  // namespace morvask
