#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/buttons/button.h"
#include "ui/windows/window_back.h"

namespace morvask {

/// One tab: a button whose pressed image is its selected look.
class AbstractSwitchButton : public Button {
public:
    AbstractSwitchButton(int location, const std::string& text, const ButtonImages& images);

    /// The tabs' pictures are blank above their shape for this share of their height, the selected one's least.
    static constexpr double kBlankAbove = 8.0 / 73;

    /// Its index in the strip, from 1.
    int getLocation() const { return location_; }

private:
    int location_;
};

/// A row of one to four tabs over a page area. The selected tab refuses touches. Tabs count from 1.
///
///     tabs_ = add<SwitchButtonContainer>();
///     REL::relParent(tabs_);
///     tabs_->initButtons({{Language::get("ug1"), {this, &Bag::showItems}}, {Language::get("ug2"), {this,
///     &Bag::showShop}}});
class SwitchButtonContainer : public Layout {
public:
    /// What the tab row takes from the top of the strip.
    static constexpr double kPageTop = 69;
    /// Where a mark goes when the caption leaves no room beside it: on the tab's top right corner.
    static constexpr Vec2 kCornerMarkInset{2, -6};

    struct Tab {
        std::string text;
        /// Called with the tab's index whenever it is selected. A tab without one is not selected by touches.
        Callback<int> onSelected;
        /// The default suits the number of tabs.
        std::optional<ButtonImages> images;
    };

    explicit SwitchButtonContainer(const WindowBack& back = 1);

    /// The start tab, or else the first, is selected in the first frame in the scene, not within this call.
    void initButtons(std::vector<Tab> tabs, std::optional<int> startIndex = {});
    /// As large as the strip; the pages go here.
    Handle<Node> viewLayer() const { return viewLayer_; }
    void setViewBack(const WindowBack& back);
    /// The frame around the page area; a strip nested in another's page goes without it.
    void setFrameVisible(bool visible);

    /// Selects the tab as a click does, even when it is selected already. Nothing happens for a tab that is not there.
    void switchButtonByIndex(int index) { switchButtons(index, false); }
    /// A callback may refuse its tab by selecting another. Going back to tab 3 that way, pass `backToThird`; for any
    /// other tab wait a frame, or the click tag ends at the refused tab.
    void switchButtons(int index, bool backToThird);
    /// The selected tab. Inside a callback it is still the one before, unless that was tab 3.
    std::optional<int> getClickTag() const { return lastLocation_; }

    /// Empty when there is no such tab.
    Handle<AbstractSwitchButton> getButton(int index) const;
    void setButtonText(int index, const std::string& text);
    /// Shows or removes a tab's attention mark.
    void updateButtonTag(int index, bool marked);
    /// Puts the marks this far left of their tab's right edge and below its top, wherever the caption ends. Without
    /// one, a mark keeps clear of the caption.
    void setMarkInset(Vec2 inset);
    /// Sets two tabs side by side, a little further in.
    void setBtnPos();

protected:
    void onResize() override;

private:
    int tabCount() const { return static_cast<int>(buttons_.size()); }
    void placeMark(int index);

    std::vector<Handle<AbstractSwitchButton>> buttons_;
    std::vector<Callback<int>> callbacks_;
    std::map<int, Handle<Node>> marks_;
    std::optional<int> lastLocation_;
    bool hasLoggedPlaces_ = false;
    std::optional<Vec2> markInset_;
    Handle<Node> tabRow_;
    Handle<ImageView> uiBack_;
    Handle<Node> viewLayer_;
    Handle<ImageView> viewBack_;
};

}  // namespace morvask
