#pragma once

#include <optional>
#include <vector>

#include "base/sdk_type.h"
#include "screens/common/abstract_window.h"

namespace morvask {

/// The settings: a grid of the pages and pop-ups that the build offers. Switching account, choosing another server
/// and choosing another language end the stay in the game.
class SystemSetWindow : public AbstractWindow {
public:
    enum class Entry {
        SwitchAccount,
        Server,
        GameSettings,
        Language,
        PayPrompts,
        Notifications,
        Account,
        Contact,
        GiftCode
    };

    /// The buttons of a build, in the order in which they fill the grid.
    static std::vector<Entry> entriesOf(std::optional<SDKType> store);

    SystemSetWindow() : AbstractWindow{"SystemSetWindow", 2} {}

    void updateBindingAccountBtnState();

private:
    void init() override;
    void act(Entry entry);
    void switchAccount();
    void chooseServer();
    void enterLanguageSelectView();
    void account();

    Handle<Button> accountButton_;
};

}  // namespace morvask
