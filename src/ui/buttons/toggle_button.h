#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/image_view.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// A two-state image button that flips at each click.
class ToggleButton : public ImageView, public EventDispatcher {
public:
    /// After every flip, by a click or by `setIsSelected`.
    static constexpr Event<ToggleButton&> CHANGE{"change"};

    ToggleButton(std::string unselectedImage, std::string selectedImage);

    void setIsSelected(bool selected);
    bool getIsSelected() const { return isSelected_; }

    void touchEnded(const Touch& touch) override;

protected:
    virtual void showState();

private:
    std::string unselectedImage_;
    std::string selectedImage_;
    bool isSelected_ = false;
    bool wasClicked_ = false;
};

/// The on and off switch of the settings; selected is on.
class SwitchButton : public ToggleButton {
public:
    /// The texts default to "Off" and "On" in the player's language.
    explicit SwitchButton(std::optional<std::string> unselectedText = {}, std::optional<std::string> selectedText = {});

    void setUnselectedText(std::string text);
    void setSelectedText(std::string text);
    const std::string& getUnselectedText() const { return unselectedText_; }
    const std::string& getSelectedText() const { return selectedText_; }

protected:
    void showState() override;

private:
    std::string unselectedText_;
    std::string selectedText_;
    Handle<XMLLabel> uiText_;
};

/// Keeps one toggle of a group selected; that one refuses touches, so it cannot be clicked off.
class RadioButtonGroup : public Owner, public EventDispatcher {
public:
    /// With the newly selected member. `setCurButton` raises it twice for a member that was not selected.
    static constexpr Event<ToggleButton&> CHANGE{"change"};

    explicit RadioButtonGroup(const std::vector<Handle<ToggleButton>>& buttons = {});

    /// Each says whether it changed anything.
    bool addButton(const Handle<ToggleButton>& button);
    bool rmButton(const Handle<ToggleButton>& button);
    bool setCurButton(const Handle<ToggleButton>& button);
    void rmAllButtons();

    Handle<ToggleButton> getCurButton() const { return curButton_; }

private:
    void memberChanged(ToggleButton& button);
    void releaseCurrent();
    void makeCurrent(ToggleButton& button);

    std::vector<Handle<ToggleButton>> buttons_;
    Handle<ToggleButton> curButton_;
};

}  // namespace morvask
