/*
 * Offers the player with an empty slot three ways to get accessories, one row with a button for
 * each. `show` wraps the content in a panel, `init` adds the rows, and a press closes the pop-up
 * before it goes on. Two rows act on the accessory window, and the third opens a route of its own.
 */
#include "screens/accessory/info/install_accessory_choose_pop_window.h"

#include "screens/accessory/accessory_system_window.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/common/routes/accessory_routes.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr double kRowHeight = 120;
// Rows stand at 330, 210 and 90, and the rules between them halfway, at 270 and 150.
constexpr double kTopRowY = 330;
constexpr Rect kTextBox{0, -40, 250, 80};
constexpr double kGoX = 330;

}  // namespace

void InstallAccessoryChoosePopWindow::show(Handle<AccessorySystemWindow> window) {
    MUIPop::panel(Language::get(texts::accessory::kGetAccessories),
                  make<InstallAccessoryChoosePopWindow>(std::move(window)));
}

void InstallAccessoryChoosePopWindow::init() {
    const Handle<AccessorySystemWindow> window = window_;
    addRow(1, texts::accessory::kFromSupplyLine, [window] {
        // The window may have closed by the time of the press; then nothing is selected.
        if (window) window->selectTab(AccessorySystemWindow::kSupplyLineTab);
    });
    addRow(2, texts::accessory::kFromBlueprints, [window] {
        if (window) window->showBlueprints();
    });
    addRow(3, texts::accessory::kFromDraw, [] { open(routes::AccessoryDraw{}); });
}

void InstallAccessoryChoosePopWindow::addRow(int row, const char* text, std::function<void()> go) {
    const double y = kTopRowY - (row - 1) * kRowHeight;
    popup::addText(*this, Language::get(text), {kTextBox.x, y + kTextBox.y, kTextBox.width, kTextBox.height});
    const auto button =
        add<Button>(Language::get(texts::accessory::kGo), "button_blue_normal.png", "button_general_down.png");
    button->setName(fmt::format("go{}", row));
    button->setPosition({kGoX, y});
    button->onClick(this, [this, go] {
        // The pop-up goes first; `go` holds only handles, so it outlives it.
        const std::function<void()> then = go;
        // Closing may destroy the button together with this closure and its `go`, hence the local
        // copy. Nothing after this line may use `this`.
        AbstractAlter::hideAround(*this);
        then();
    });
    if (row < 3) popup::addRule(*this, y - kRowHeight / 2);
}

}  // namespace morvask
