#pragma once

#include <string_view>

#include "screens/common/abstract_window.h"

namespace morvask {

class InputBox;

/// Changes the password of an own account; the device keeps the new one once the server has taken it.
class ChangePasswordView : public AbstractWindow {
public:
    /// The text of the first check that fails, or empty. `stored` is the device's password; without one the
    /// current password is left to the server.
    static std::string_view check(std::string_view current, std::string_view fresh, std::string_view repeat,
                                  const std::optional<std::string>& stored);

    ChangePasswordView() : AbstractWindow{"ChangePasswordView", 2} {}

private:
    void init() override;
    Handle<InputBox> addInput(double y, const char* caption, const char* name);
    void change();

    Handle<InputBox> current_;
    Handle<InputBox> fresh_;
    Handle<InputBox> repeat_;
};

}  // namespace morvask
