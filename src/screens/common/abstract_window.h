#pragma once

#include <optional>
#include <string>

#include "screens/common/window_title_bar.h"
#include "ui/windows/window_back.h"
#include "ui/windows/window_manager.h"

namespace morvask {

/// The standard window: a title bar, a background, a content area under the bar and a bottom border. While it is in
/// the scene it shows the changes of the player's diamonds and fight power.
///
/// `add` and `addChild` go into the content area; `addOwn` lies over the whole window. A subclass builds its content in
/// `init`, and the WindowManager opens it once built. Its other hooks need not call the base's.
class AbstractWindow : public AbstractFullScreenWindow {
public:
    /// What the title bar takes from the top of the screen.
    static constexpr double kTitleHeight = WindowTitleBar::kHeight;

    explicit AbstractWindow(std::string className, const WindowBack& back = 0);

    /// The name is markup.
    void setWindowTitle(const std::string& name, std::optional<int> level = {});
    void setWindowBack(const WindowBack& back) { uiBack_->showInPlace(back.source); }

    Handle<WindowTitleBar> uiTopBorder() const { return uiTopBorder_; }
    Handle<ImageView> uiBack() const { return uiBack_; }
    Handle<Layout> uiContainer() const { return uiContainer_; }
    Handle<Layout> uiBottomBorder() const { return uiBottomBorder_; }

protected:
    Node& childHost() override { return *uiContainer_; }

    virtual void onTouchCloseButtonHandler() { close(); }
    /// The title bar has opened the store.
    virtual void onTouchDiamondButtonHandler() {}
    /// The player's diamonds, or fight power, have changed.
    virtual void updateDiamondCount();
    virtual void fightRefresh();

private:
    void followPlayer();

    Handle<WindowTitleBar> uiTopBorder_;
    Handle<ImageView> uiBack_;
    Handle<Layout> uiContainer_;
    Handle<Layout> uiBottomBorder_;
};

/// The close key of the window on top, when that is a standard window.
Handle<Node> topWindowCloseKey();

}  // namespace morvask
