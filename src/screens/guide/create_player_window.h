#pragma once

#include "net/request_layer.h"
#include "protocol/return_code.h"
#include "screens/guide/role_item.h"
#include "ui/input_box.h"
#include "ui/windows/abstract_full_screen_window.h"

namespace morvask {

/// Where a new commander takes a name, once and for good, and one of two looks.
class CreatePlayerWindow : public AbstractFullScreenWindow {
public:
    static constexpr const char* PRE_RES_LIST = "res/images/guide/roleCreate.plist";

    CreatePlayerWindow() : AbstractFullScreenWindow{"CreatePlayerWindow"} {}

    /// Brings the tile forward and sends the other back; the tile already chosen stays as it is.
    void selectRole(const Handle<RoleItem>& role);
    Handle<RoleItem> selectedRole() const { return uiRole_; }
    Handle<InputBox> nameInput() const { return uiNameInput; }

    /// Says why a name cannot be sent as it is typed, or gives nothing when it can.
    static std::optional<std::string> checkName(const std::string& name);

private:
    void init() override;
    void cleanUp() override;
    Handle<RoleItem> addRole(int roleId, Vec2 offset);
    void okButtonHandler();
    void ended(Ending ending);
    void answered(ReturnCode state);
    void named();

    /// A name and a look sent to the server.
    struct NameTry {
        std::string name;
        int photoId = 1;
    };

    Handle<RoleItem> uiRole_;
    Handle<InputBox> uiNameInput;
    /// The try whose request stands.
    std::optional<NameTry> sent_;
    /// The first try that the server may have taken without its answer reaching the window.
    std::optional<NameTry> lostTry_;
};

}  // namespace morvask
