#pragma once

#include "engine/widgets/layout.h"
#include "services/login_data.h"

namespace morvask {

class InputBox;
class ListView;
class ToggleButton;

/// The account dialog: a name and a password, the accounts used before on this device, or the guest.
class LoginInputBox : public Layout {
public:
    /// `onEdit` hears of every change at once; `onDone` runs when the player confirms, before the dialog closes.
    LoginInputBox(LoginData loginData, Callback<const LoginData&> onEdit, Callback<> onDone);

private:
    void init() override;
    Handle<InputBox> addField(const char* name, const char* captionKey, double y);
    void addButtons();
    void takeFields();
    void loginHandler();
    void loginAsGuest();
    void finish();

    void addDnList();
    void updateDnList();
    void selectHistoryItem(const LoginData& entry);
    void deleteHistoryItem(const std::string& uid);

    LoginData loginData_;
    Callback<const LoginData&> onEdit_;
    Callback<> onDone_;
    Handle<InputBox> name_;
    Handle<InputBox> password_;
    Handle<ToggleButton> toggle_;
    Handle<Layout> dropDown_;
    Handle<ListView> history_;
};

}  // namespace morvask
