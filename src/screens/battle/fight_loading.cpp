/*
 * Covers the screen with three clouds and a progress bar. Each cloud stores an open and a closed
 * place; start and stop choose one of the two, and moveClouds sends the clouds there and runs a
 * callback on arrival. Meanwhile the bar advances on the resource loader's events.
 */
#include "screens/battle/fight_loading.h"

#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr const char* kCloudFrame = "loadingCloud.png";
constexpr double kCloudScale = 6;
constexpr double kLeftCloudClosedX = -647;

}  // namespace

void FightLoading::init() {
    setContentSize(visibleSize());
    setLocalZOrder(TOP_ORDER + 1);
    setTouchEnabled(true);
    addClouds();
    addProgressBar();
}

void FightLoading::addClouds() {
    const auto addCloud = [this](double rotation, Vec2 open, Vec2 closed) {
        const auto sprite = add<Sprite>(kCloudFrame);
        sprite->setScale(kCloudScale);
        sprite->setRotation(rotation);
        sprite->setPosition(open);
        clouds_.push_back({sprite, open, closed});
        return sprite;
    };
    const auto [width, height] = getContentSize();
    // Measured on a spare sprite at full scale. The left cloud is turned by 90 degrees, so its
    // half height reaches sideways: a frame of 100 by 60 becomes 600 by 360, and a centre at x =
    // -180 puts the cloud just outside the left edge.
    const Vec2 half = (make<Sprite>(kCloudFrame)->getContentSize() * kCloudScale).centre();
    addCloud(90, {-half.y, height / 2}, {kLeftCloudClosedX, height / 2});
    addCloud(250, {width + half.y, height + half.x}, {width, height});
    addCloud(120, {width + half.y, -half.x}, {width, 0})->setFlippedX(true);
}

void FightLoading::addProgressBar() {
    REL::toParent(H::Center, V::Bottom, add<Sprite>("loading_back.png"));
    uiProgress_ = add<ProgressTimer>("loading_fore.png");
    REL::toParent(H::Center, V::Bottom, uiProgress_);

    ResLoader& loader = ResLoader::get();
    // Items queued before the cover existed raise no add event here, so the count starts from what
    // remains.
    needLoadCount_ = loader.getRemaining();
    listen(loader, ResLoader::EVT_TYPE_ADD_ITEM, [this] { ++needLoadCount_; });
    // With 8 items and the default share of 40, each loaded item adds 5. An item added later makes
    // the steps after it smaller.
    listen(loader, ResLoader::EVT_TYPE_ITEM_LOAD_COMPLETE,
           [this] { uiProgress_->setPercentage(uiProgress_->getPercentage() + maxPercent_ / needLoadCount_); });
}

void FightLoading::start(Callback<> onClosed) {
    AudioManager::get().playEffect(SoundRes::SND_CLOUD_MOVE);
    // Closed, the clouds hide the whole screen: what lies below need not be drawn until they open again.
    moveClouds(&Cloud::closed, {this, [this, onClosed = std::move(onClosed)] {
                                    setCoversScreen(true);
                                    onClosed();
                                }});
}

void FightLoading::stop(Callback<> onOpened) {
    // Must come before the clouds move, as the first gap already shows what lies below.
    setCoversScreen(false);
    moveClouds(&Cloud::open, {this, [this, onOpened = std::move(onOpened)] {
                                  removeFromParent();
                                  onOpened();
                              }});
}

void FightLoading::moveClouds(Vec2 Cloud::*place, Callback<> onArrival) {
    for (const Cloud& cloud : clouds_) {
        // Without this, a cloud that turns back would be pulled by two moves at once. It sets off
        // from wherever it is now.
        cloud.sprite->stopAllActions();
        cloud.sprite->runAction(act::moveTo(kMoveSeconds, cloud.*place));
    }
    // Drops the arrival timer of an unfinished move, so its callback does not run. One timer on
    // the cover serves all the clouds, since they take equally long.
    stopAllActions();
    timeout(std::move(onArrival), kMoveSeconds);
}

}  // namespace morvask
