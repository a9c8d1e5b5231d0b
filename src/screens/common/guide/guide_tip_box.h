#pragma once

#include <string>

#include "engine/widgets/image_view.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The adviser with a word between two pointers, over the whole screen, with a button that offers to skip the guide.
/// It lives in a bare pop-up that a tap anywhere closes: `GuideTipBox::show`.
class GuideTipBox : public Layout {
public:
    explicit GuideTipBox(std::string text);

    /// Shows it, runs `closing` when it starts to close and `closed` when it has gone.
    static Handle<GuideTipBox> show(const std::string& text, Callback<> closed = {}, Callback<> closing = {});

    /// Off, the button is grey and a tap on it only closes the tip, as a tap anywhere does.
    void setSkipButtonState(bool enabled);
    Handle<Button> skipButton() const { return uiSkipButton_; }

private:
    void init() override;
    void skipButtonHandler();

    std::string text_;
    Handle<ImageView> uiTipBack_;
    Handle<XMLLabel> uiTipText_;
    Handle<Button> uiSkipButton_;
};

}  // namespace morvask
