/*
 * Shows a congratulation once per raised level flag, with one row for each shortcut that applies
 * at that moment. `showIfDue()` only tests the flag; `init()` clears it when the window is built.
 * `shortcuts()` decides the rows from the player's level and buildings, and the number of rows
 * sets the window's height. A tap on a row closes the pop-up before it opens the target screen.
 */
#include "screens/common/popups/player_lvl_up_pop_window.h"

#include "game/arena/arena_requests.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/guide_link.h"
#include "game/player/player_instance.h"
#include "rules/buildings/locations.h"
#include "screens/common/popups/adviser.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "screens/common/texts/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {

namespace {

// The first is a level of the centre building and a lower limit; the other three are player levels
// that must match exactly.
constexpr int kResearchCentreLevel = 5;
constexpr int kLabLevel = 7;
constexpr int kAccessoryLevel = 10;
constexpr int kArenaLevel = 15;

constexpr double kGreetingHeight = 226;
constexpr double kAdviserLeft = 8;
constexpr Rect kGreeting{214, 10, 310, 200};
constexpr double kRowHeight = 88;
constexpr Rect kRowText{28, 0, 340, kRowHeight};
constexpr Vec2 kRowButton{454, 30};

struct LevelUpShortcut {
    std::string_view textKey;
    void (*go)();
};

void goToResearchCentre() {
    open(routes::Building{
        .location = fixedBldLocation::study, .sid = BuildingKind::ResearchCentre, .replacesTop = true});
}

// The arena opens whatever the reply: tab 1 on `SUCCESS`, tab 2 on any other code.
void goToArena() {
    // Unowned: it captures nothing; the arena opens after the pop-up has closed.
    exec(GetArenaInfoCommand{}, GetArenaInfoCommand::Done::unowned([](ReturnCode state) {
             open(routes::Arena{.tab = state == ReturnCode::SUCCESS ? 1 : 2, .replacesTop = true});
         }));
}

std::vector<LevelUpShortcut> shortcuts() {
    const PlayerInstance& player = PlayerInstance::get();
    const int level = player.getPlayerLevel();
    // No building at the `study` location means the research centre is still to be built, so its
    // row keeps coming back on later level-ups until it stands there.
    const bool hasResearchCentre = BuildingsInfoMgr::get().getBuilding(fixedBldLocation::study) != nullptr;
    std::vector<LevelUpShortcut> list;
    if (player.getCenterBuildingLvl() >= kResearchCentreLevel && !hasResearchCentre)
        list.push_back({"uc932", goToResearchCentre});
    // Equality keeps this row to one level. At player level 10, with centre level 5 and no
    // research centre, the list holds the research centre and accessory rows; at level 11 only the
    // former is left.
    if (level == kLabLevel) list.push_back({"uc934", [] { open(routes::Lab{.replacesTop = true}); }});
    if (level == kAccessoryLevel) list.push_back({"uc935", [] { open(routes::AccessorySystem{.replacesTop = true}); }});
    if (level == kArenaLevel) list.push_back({"uc936", goToArena});
    return list;
}

}  // namespace

void PlayerLvlUpPopWindow::showIfDue() {
    // Under the guide's veil it would cover the control that the guide points at, and its own close button would lie
    // under the veil: the level stays due until the guide has ended.
    if (GuideLink::isRunning()) return;
    if (PlayerInstance::get().getPlayerLvlDiff())
        MUIPop::panel(Language::get(texts::profile::kLevelUp), make<PlayerLvlUpPopWindow>());
}

void PlayerLvlUpPopWindow::init() {
    // Clearing the flag here makes later calls of `showIfDue()` do nothing until it is set again.
    PlayerInstance::get().setPlayerLvlDiff(false);
    const std::vector<LevelUpShortcut> rows = shortcuts();
    // `y` starts at the top of the rows, which is the greeting's lower edge. Two rows give 176 and
    // a window 402 high; with no rows the greeting fills all 226.
    double y = kRowHeight * static_cast<double>(rows.size());
    setContentSize({popup::kWidth, y + kGreetingHeight});
    popup::addAdviser(*this, "susy_clothing_1", {kAdviserLeft, y});
    popup::addText(
        *this,
        Language::get(texts::profile::kCongratulationsCommanderReachedLv, PlayerInstance::get().getPlayerLevel()),
        {kGreeting.origin() + Vec2{0, y}, kGreeting.size()}, H::Left, CssStyles::default26);

    for (const LevelUpShortcut& shortcut : rows) {
        popup::addRule(*this, y);
        // Going down before placing puts the first of two rows at 88 and the last at 0. The rule
        // drawn just above uses the old `y`, the row's upper edge.
        y -= kRowHeight;
        const auto row = add<Layout>(Size{getWidth(), kRowHeight});
        row->setPositionY(y);
        popup::addText(*row, Language::get(shortcut.textKey), kRowText);
        const auto button = row->add<Button>(Language::get(texts::profile::kGo), ButtonType::Blue);
        button->setPosition(kRowButton);
        // The shortcut is captured by copy because `rows` ends with `init()`. Its `textKey` views
        // a string literal and `go` is a plain function pointer, so the copy depends on nothing
        // local.
        button->onClick(this, [this, shortcut] {
            AbstractAlter::hideAround(*this);
            shortcut.go();
        });
    }
}

}  // namespace morvask
