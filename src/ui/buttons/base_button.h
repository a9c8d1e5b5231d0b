#pragma once

#include <string>

#include "base/scheduler.h"
#include "engine/widgets/widget.h"
#include "ui/res/sound_res.h"

namespace morvask {

/// What makes a widget a button: a pressed look, sounds, and `LongDownTrigger` while it is held.
///
/// Listeners are added to the widget as before. Its descendants named "uiBack", "uiText" and "uiIcon" are its parts:
/// they leave their touches to it and are tinted with it.
class BaseButton : public PressBehaviour, public Owner {
public:
    /// Makes the widget a button, unless it is one, and gives its behaviour.
    static BaseButton& extend(const Handle<Widget>& widget);

    /// For an ImageView. Without a pressed image the pressed look is a tint.
    void setTextures(std::string normal, std::string pressed = {});

    /// Paths of `SoundRes`; `SoundRes::NONE` is silence.
    std::string touchBeganSound = SoundRes::SOUND_COMMON_BUTTON;
    std::string touchEndedSound = SoundRes::NONE;

    void touched(TouchPhase phase) override;
    void interrupted() override { relax(); }

private:
    explicit BaseButton(Widget& widget) : widget_{widget} {}

    void press();
    void relax();
    void repeat();
    void showLook();
    void tint(bool tinted);

    Widget& widget_;
    std::string normalImage_;
    std::string pressedImage_;
    Timer longPress_;
    bool looksPressed_ = false;
    bool isTinted_ = false;
};

}  // namespace morvask
