#pragma once

#include <string>

#include "ui/buttons/button.h"

namespace morvask {

/// The bar on top of a standard window: the diamond count, which opens the store, the title and the close button.
class WindowTitleBar : public Layout {
public:
    /// What the bar takes from the top of the screen.
    static constexpr double kHeight = 65;

    WindowTitleBar();

    /// The title is markup. A long one displaces the ornaments, and shrinks to fit between the buttons.
    void setTitle(const std::string& title);
    const std::string& getTitle() const { return uiTitleText_->getString(); }

    Handle<Button> getCloseButton() const { return uiCloseButton_; }
    Handle<Button> getDiamondButton() const { return uiDiamondButton_; }

    /// Shows the player's present count.
    void updateDiamondCount();

private:
    void addOrnaments();

    Handle<Node> ornaments_;
    Handle<Button> uiCloseButton_;
    Handle<Button> uiDiamondButton_;
    Handle<XMLLabel> uiDiamondCount_;
    Handle<XMLLabel> uiTitleText_;
};

}  // namespace morvask
