#pragma once

#include <string>

#include "engine/widgets/image_view.h"
#include "ui/buttons/base_button.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The stock buttons: big (200 by 72), normal (140 by 86) and long (190 by 88). The last two have a reflection
/// below the key.
enum class ButtonType {
    BigGreen = 1,
    BigYellow = 2,
    BigPurple = 3,
    BigGray = 4,
    Blue = 5,
    Green = 6,
    Yellow = 7,
    Purple = 8,
    Gray = 9,
    LongGreen = 10,
    LongYellow = 11,
    LongPurple = 12,
    LongRed = 13,
    LongBlue = 14,
    LongGray = 15,
};

struct ButtonImages {
    std::string normal;
    /// Without one the button is tinted while it is pressed.
    std::string pressed;
};

ButtonImages imagesOf(ButtonType type);

/// An image button with an optional caption and icon, anchored at its centre.
///
///     add<Button>(Language::get("ug1"), ButtonType::Blue)->onClick(this, &RepairRow::repair);
///
/// To disable one, call both `setEnabled(false)` and `setIsGray(true)`.
class Button : public ImageView {
public:
    /// The text is markup. Images are frame names or paths.
    Button(const std::string& text, ButtonType type, const std::string& icon = {});
    explicit Button(const std::string& text = {}, const std::string& normal = {}, const std::string& pressed = {},
                    const std::string& icon = {});

    /// Its sounds are set here.
    BaseButton& behaviour() { return behaviour_; }

    void setTextures(const std::string& normal, const std::string& pressed = {});
    void setType(ButtonType type);
    /// New images, with the icon and the caption side by side from the left.
    void setButtonState(const std::string& normal, const std::string& pressed);

    void setString(const std::string& text);
    std::string getString() const { return uiText_ ? uiText_->getString() : std::string{}; }
    void setButtonPic(const std::string& icon);
    /// Empty until there is a caption, or an icon.
    Handle<XMLLabel> uiText() const { return uiText_; }
    Handle<ImageView> uiIcon() const { return uiIcon_; }
    void setTextVisible(bool visible);
    void setPicVisible(bool visible);

    /// The caption lies on the key of a stock image by itself; these say where it goes on another.
    void setTextCenter();
    void setTextShadow();

    /// The look of a selected entry: it shows the pressed image and refuses touches until `setNormalState`.
    void setDownState();
    void setNormalState();

protected:
    void onResize() override;
    /// The caption's label, made if there is none yet.
    Handle<XMLLabel> showCaption();

private:
    enum class CaptionPlace { ByImage, Centre, Raised, BesideIcon };

    void placeParts();
    void placeCaption(CaptionPlace place);

    BaseButton& behaviour_;
    ButtonImages images_;
    Handle<XMLLabel> uiText_;
    Handle<ImageView> uiIcon_;
    CaptionPlace captionPlace_ = CaptionPlace::ByImage;
    bool iconBesideCaption_ = false;
};

}  // namespace morvask
