#include "screens/home/home_page_scene.h"

#include "engine/scene/director.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/log/log_recorder_float_icon.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

/// Windows are at 0, and the container comes back after them.
constexpr int kContainerOrder = -1;

}  // namespace

HomePageScene::HomePageScene(HomeViewFactories factories)
    : container_{make<Layout>(visibleSize())}, prepareWindows_{factories.prepareWindows} {
    container_->setName("homeContainer");
    addChild(container_, kContainerOrder);
    manager_.emplace(*container_, std::move(factories));
}

void HomePageScene::onEnter() {
    LogIcon::show();
    startsGuide_ = guide::isRunning();
    if (startsGuide_) BGMgr::get().showHollowMask();
    listen(*manager_, HomePageManager::noticeMessage::enterEffectComplete, &HomePageScene::entered);
    listen(WindowManager::get(), EVENT_OPEN_COMPLETE, &HomePageScene::removeContainer);
    listen(WindowManager::get(), EVENT_START_CLOSE, &HomePageScene::addContainer);
}

void HomePageScene::cleanUp() {
    // The container may be off the scene, where the scene's own clean-up does not reach it.
    container_->detach();
    container_.reset();
    manager_.reset();
}

void HomePageScene::entered() {
    manager_->removeEventListener(HomePageManager::noticeMessage::enterEffectComplete, this);
    if (startsGuide_) startGuide();
    // On a frame of its own, which the entry's last does not wait for.
    if (prepareWindows_) timeout({this, [this] { prepareWindows_(); }}, 0);
}

void HomePageScene::startGuide() {
    BGMgr::get().start();
}

void HomePageScene::removeContainer() {
    container_->detach();
}

void HomePageScene::addContainer() {
    // A window that is closed while it opens has never covered the container.
    if (WindowManager::getLength() == 1 && !container_->getParent()) addChild(container_, kContainerOrder);
}

}  // namespace morvask
