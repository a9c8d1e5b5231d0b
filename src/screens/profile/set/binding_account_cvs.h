#pragma once

#include <string_view>

#include "engine/widgets/layout.h"

namespace morvask {

class Button;
class InputBox;
class ImageView;

/// Turns a guest's game into an account of its own: an e-mail address and a password, which the device then logs in
/// with.
class BindingAccountCvs : public Layout {
public:
    static constexpr Size kSize{560, 620};

    /// Each judges the text without white space at its ends.
    static bool checkUidInputState(std::string_view uid);
    static bool checkPwdInputState(std::string_view pwd);
    static bool cheackRePwdInputState(std::string_view pwd, std::string_view repeat);

    BindingAccountCvs() : Layout{kSize} {}

private:
    struct Field {
        Handle<InputBox> input;
        Handle<ImageView> state;
    };

    void init() override;
    Field addField(double y, const char* caption, const char* placeholder, const char* tip, bool isMasked);
    void updateBindingButtonState();
    void binding();

    Field uid_;
    Field pwd_;
    Field repeat_;
    Handle<Button> bind_;
};

}  // namespace morvask
