/*
 * Builds the frame that windows derived from it share: a title bar, a background, a container for
 * the contents and a bottom border. It also keeps the diamond count in the title bar up to date by
 * listening to the player's data. A free function finds the close button of the window in front,
 * whether or not that window uses this frame.
 */
#include "screens/common/abstract_window.h"

#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "screens/common/common_method.h"
#include "screens/common/texts/common_texts.h"
#include "screens/common/window_bottom_border.h"
#include "services/language.h"
#include "ui/windows/window_guide.h"

namespace morvask {

AbstractWindow::AbstractWindow(std::string className, const WindowBack& back)
    : AbstractFullScreenWindow{std::move(className)} {
    uiTopBorder_ = addOwn<WindowTitleBar>();
    REL::toParent(H::Center, V::Top, uiTopBorder_);
    uiBack_ = addOwn<ImageView>(back.source);
    REL::relParent(uiBack_, 0, 0, kTitleHeight, 0);
    uiContainer_ = addOwn<Layout>();
    REL::relParent(uiContainer_, 0, 0, kTitleHeight, 0);
    uiBottomBorder_ = addOwn<WindowBottomBorder>();
    setEffectParts(
        {.topBorder = uiTopBorder_, .bottomBorder = uiBottomBorder_, .container = uiContainer_, .back = uiBack_});

    uiTopBorder_->getCloseButton()->onClick(this, &AbstractWindow::onTouchCloseButtonHandler);
    uiTopBorder_->getDiamondButton()->onClick(this, &AbstractWindow::onTouchDiamondButtonHandler);
    // Told only after the button has its click handler. There may be no running guide, hence the
    // test.
    if (WindowGuide* guide = WindowGuide::running()) guide->closeButtonMade(*uiTopBorder_->getCloseButton());
    followPlayer();
}

void AbstractWindow::followPlayer() {
    // A window that is not running still corrects its number, so that it is right when it returns,
    // but leaves out the effect.
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::diamond,
           [this] { isRunning() ? updateDiamondCount() : uiTopBorder_->updateDiamondCount(); });
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::fighting, [this] {
        if (isRunning()) fightRefresh();
    });
    // A reset changes the number without the effect, even in a running window.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, [this] { uiTopBorder_->updateDiamondCount(); });
}

void AbstractWindow::setWindowTitle(const std::string& name, std::optional<int> level) {
    // The test is for the presence of a level, not its value, so level 0 is shown too.
    uiTopBorder_->setTitle(level ? Language::get(texts::common::kLv, name, *level) : name);
}

void AbstractWindow::updateDiamondCount() {
    uiTopBorder_->updateDiamondCount();
    CommonMethod::diamondEff(H::Left);
}

void AbstractWindow::fightRefresh() {
    CommonMethod::fightRefresh();
}

Handle<Node> topWindowCloseKey() {
    const Handle<AbstractFullScreenWindow> top = WindowManager::getCurrentWindow();
    if (!top) return nullptr;
    Handle<Node> close;
    if (const auto* window = dynamic_cast<const AbstractWindow*>(top.get())) {
        if (window->uiTopBorder()) close = window->uiTopBorder()->getCloseButton();
    } else {
        // A window with a border of its own, as the chapters have, names its close key as the stock border does.
        close = top->findChild("closeButton");
    }
    // A hidden button counts as none, so callers must be ready for null.
    return close && close->isVisible() ? close : nullptr;
}

}  // namespace morvask
