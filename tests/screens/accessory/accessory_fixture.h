/*
 * Gives the accessory tests a player with chosen holdings and short commands to work the windows.
 * own() writes the holdings to the server's player, openAccessories() opens the window, and
 * choose() taps and then waits for the reply. State is read back through box(), slots() and
 * held(), which ask the client's managers and not the server, so a test sees what the game itself
 * believes.
 */
#pragma once

#include "devserver/player/player.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/error_code.h"
#include "game/props/props_info_mgr.h"
#include "screens/accessory/accessory_system_window.h"
#include "screens/accessory/accessory_texts.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"

namespace morvask::test {

/// A player with accessories, blueprints and fragments, on the accessory window.
class AccessoryTest : public ScreenTest {
protected:
    // The defaults make a player for whom level, diamonds and VIP level are seldom in the way; a
    // test names just the fields it cares about.
    struct Holdings {
        int level = 30;
        std::vector<protocol::AccessoryRecord> accessories;
        /// By class, then slot type, from 1.
        std::vector<std::tuple<int, int, int>> installed;
        std::vector<SidCount> items;
        std::int64_t diamonds = 5000;
        int vipLevel = 5;
    };

    // Accessories are replaced as a list, while items are granted on top of what the player has.
    // An installed entry writes an id into a slot and creates no accessory, so the id must also be
    // in the list.
    void own(const Holdings& holdings) {
        given([&](devserver::Player& player) {
            player.profile().level = holdings.level;
            player.profile().gems = holdings.diamonds;
            player.profile().vipLevel = holdings.vipLevel;
            player.resources().money = 10'000'000;
            player.city().accessories.accessories = holdings.accessories;
            // Entries count from 1 and the record from 0: {1, 3, 103} writes slots[0][2].
            for (const auto& [airType, slotType, id] : holdings.installed)
                player.city().accessories.slots[airType - 1][slotType - 1] = id;
            player.grant({.props = holdings.items});
        });
    }

    Handle<AccessorySystemWindow> openAccessories() {
        const auto window = openWindow<AccessorySystemWindow>();
        rest();
        return window;
    }

    /// Lets replies arrive and pop-ups open or close; a toast is still there afterwards.
    void rest() {
        runFor(0.4);
        sync();
        // Time must run again after the sync, so that whatever the replies set off can play out.
        runFor(0.4);
    }
    /// Whether the last refusal said so.
    bool refusedWith(ReturnCode code) const {
        // The list is tested first because back() on an empty vector is undefined.
        return !feedback.alerts.empty() && feedback.alerts.back().text == ErrorCode::getErrInfo(code);
    }
    void choose(const Target& target) {
        tap(target);
        rest();
    }
    void closePopups() {
        for (const auto& popup : all<AbstractAlter>()) popup->hide();
        rest();
    }
    bool hasPopup() const { return !all<AbstractAlter>().empty(); }

    static AccessoryBox& box() { return AccessorySystemManager::get().getAccessoryBox(); }
    static SlotBox& slots() { return AccessorySystemManager::get().getSlotBox(); }
    static int held(int sid) { return PropsInfoMgr::get().getPlayerPropByID(sid); }

    /// Runs `body` once in each language, on the short screen and on the tall one.
    template <class F>
    void inEveryLanguage(F body) {
        for (const LanguageRow& language : openLanguages()) {
            for (const PixelSize screen : {kShortScreen, kTallScreen}) {
                // The language is set and its files are loaded before the stage starts, so the
                // body's windows are built with the right texts.
                LanguageUtils::get().init(language);
                LanguageUtils::get().loadFirstFiles();
                LanguageUtils::get().loadSecondFiles();
                startStage(screen);
                body(fmt::format("{}_{}", LanguageUtils::get().getCode(), screen == kTallScreen ? "tall" : "short"));
            }
        }
    }
};

}  // namespace morvask::test
