/*
 * Walks the accessory windows and the laboratory once per language and screen size, taking a
 * screenshot of each state and checking that its texts read well. It compares no game values; a
 * failure here means a layout or a text that does not fit. Windows are closed before the next one
 * opens, and pop-ups after their picture, so that each state is seen by itself. The order of steps
 * matters, since later openers live on the tab or page selected just before them.
 */
#include "accessory_fixture.h"
#include "devserver/seeds.h"
#include "screens/accessory/draw/accessory_draw_card_window.h"
#include "screens/accessory/levelup/accessory_refrom_and_level_up_window.h"
#include "screens/accessory/warehouse/warhouse_view.h"
#include "screens/strengthening/lab_window.h"
#include "ui/popups/mui_pop.h"

namespace morvask::test {
namespace {

/// Every tab and pop-up of the accessory screens and the laboratory, on the built-up player, in each language and on
/// both screens.
class AccessoryGallery : public AccessoryTest {
protected:
    AccessoryGallery() { given(devserver::seedFullPlayer); }

    // Waits before the picture is taken, so pop-ups have opened and replies have arrived. The same
    // name serves the file and the failure message.
    void picture(const std::string& where, std::string_view name) {
        rest();
        screenshot(fmt::format("accessory/gallery/{}/{}", where, name));
        expectReadsWell(name);
    }
    // Uses a bare tap because picture() does the waiting. Closing afterwards leaves the window
    // behind clear for the next opener.
    void popUp(const Target& opener, const std::string& where, std::string_view name) {
        tap(opener);
        picture(where, name);
        closePopups();
    }
};

TEST_F(AccessoryGallery, EveryWindowTabAndPopUpFits) {
    inEveryLanguage([&](const std::string& where) {
        const auto window = openAccessories();
        picture(where, "equip");
        popUp(find("slot1_1"), where, "installed");
        popUp(find("slot1_6"), where, "locked");
        // One turn to the left of class 1 is class 4, whose page has to be built before slot4_2
        // can be found.
        tap("arrowLeft");
        runFor(0.1);
        popUp(find("slot4_2"), where, "free_fits");
        window->selectTab(AccessorySystemWindow::kSupplyLineTab);
        picture(where, "supply_line");
        popUp("rules", where, "supply_rules");
        window->selectTab(AccessorySystemWindow::kWarehouseTab);
        picture(where, "warehouse");
        popUp("batchDecompose", where, "batch");
        popUp(find("accessory32"), where, "free_details");
        const auto warehouse = all<WarhouseView>().at(0);
        warehouse->twoMenuContainer()->switchButtonByIndex(WarhouseView::kBlueprintsTab);
        // Switching the inner menu takes longer than a plain rest, and the blueprint tapped below
        // must be in place.
        runFor(1);
        picture(where, "blueprints");
        popUp(find("blueprint1023")->child("decompose"), where, "blueprint_decompose");
        warehouse->twoMenuContainer()->switchButtonByIndex(WarhouseView::kExchangeTab);
        runFor(1);
        picture(where, "exchange");
        window->close();
        rest();

        const auto levelUp =
            openWindow<AccessoryRefromAndLevelUpWindow>(AccessoryRefromAndLevelUpWindow::kLevelUpTab, 12);
        picture(where, "level_up");
        levelUp->selectTab(AccessoryRefromAndLevelUpWindow::kReformTab);
        picture(where, "reform");
        levelUp->close();
        rest();

        const auto draw = openWindow<AccessoryDrawCardWindow>();
        picture(where, "draw");
        // The offer is put up directly, not by a tap on an opener, so popUp() cannot be used and
        // the closing is done by hand.
        MUIPop::panel("", make<AccessoryDrawCardPopWindow>());
        picture(where, "draw_offer");
        closePopups();
        draw->close();
        rest();

        const auto lab = openWindow<LabWindow>();
        picture(where, "lab");
        lab->selectTab(LabWindow::kTransportTab);
        runFor(1);
        picture(where, "lines");
        // The next language starts from a fresh stage, but the window is still closed in the
        // ordinary way.
        lab->close();
        rest();
    });
}

}  // namespace
}  // namespace morvask::test
