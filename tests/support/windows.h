#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "devserver/seeds.h"
#include "engine/scene/node.h"
#include "protocol/battle/fight_init_data.h"
#include "rules/battle/camp.h"
#include "screens/common/routes/social_routes.h"

namespace morvask::test {

class ClientRig;
class ServerRig;

/// What an opening changes of the screen that `prepare` leaves.
enum class Opens {
    /// A window of another kind than the one on top comes over it, or takes its place.
    Window,
    /// The window on top shows another of its pages, with no window or pop-up more.
    Tab,
    /// A pop-up comes over the windows, which stay as they were.
    PopUp,
    /// The window on top changes in place, as a row that folds out or a list scrolled to its end: the windows and
    /// pop-ups stay as they were.
    InPlace,
};

/// A window of the game, and how other screens open it: with a route, or with a tap on a window that `prepare` opens.
struct WindowOpening {
    std::string name;
    std::function<void(ClientRig&)> open;
    std::function<void(ClientRig&)> prepare = [](ClientRig&) {};
    /// For a window that never comes to rest, such as a battle: whether it is on show, which ends its opening.
    std::function<bool(ClientRig&)> shown = nullptr;
    Opens opens = Opens::Window;
    /// For a change in place: whether the window on top shows what the change brings, which it does not show before
    /// (a row folded out, the end of a list in view).
    std::function<bool(const ClientRig&)> showsTheChange = nullptr;
};

/// The same opening, of a page of the window on top.
WindowOpening asTab(WindowOpening opening);
/// The same opening, of a pop-up.
WindowOpening asPopUp(WindowOpening opening);
/// The same opening, of a change in place that brings what `showsTheChange` looks for.
WindowOpening asInPlace(WindowOpening opening, std::function<bool(const ClientRig&)> showsTheChange);

/// How the screen stands for an opening: its windows, top last, the pop-ups on show but one-line toasts, and the page
/// that each row of tabs shows.
struct ScreenStanding {
    std::vector<Handle<Node>> windows;
    std::vector<std::string> classes;
    /// The kind of the window on top, which a class name may not tell: a window can take another's name.
    std::optional<std::type_index> topKind;
    std::vector<Handle<Node>> popUps;
    /// Each row of tabs, with the page it shows.
    std::vector<std::pair<Handle<Node>, std::optional<int>>> tabs;
    /// For a change in place, whether what it brings is on show (`WindowOpening::showsTheChange`); none for another
    /// opening.
    std::optional<bool> showsTheChange;

    static ScreenStanding of(const ClientRig& rig);
    /// How the screen stands for that opening.
    static ScreenStanding of(const ClientRig& rig, const WindowOpening& opening);
};

/// What has changed since the screen stood as `before`, and how, for a message.
struct ScreenChange {
    bool sameWindows = false;
    bool newTop = false;
    /// The new window on top is of the kind of the one that was on top.
    bool sameKindOnTop = false;
    bool newPopUp = false;
    /// A row of tabs that stood before shows another page.
    bool otherPage = false;
    /// What a change in place brings has come on show: it was not before.
    bool changedInPlace = false;
    std::string told;

    static ScreenChange between(const ScreenStanding& before, const ScreenStanding& after);
};

/// How an opening failed to open what its kind says (a window, a page, a pop-up, a change in place alone), each named
/// with the opening and what changed; nothing when it opened that. A tap that does nothing, a tab that shows the page
/// already on show, a window that opens the window behind it once more, or a change in place that opens more or does
/// not bring what its entry says, fail. The standings are taken for the opening (`ScreenStanding::of` with it), or a
/// change in place fails.
std::vector<std::string> openingFaults(const WindowOpening& window, const ScreenChange& change);

/// The plant slot that the window list expects to be empty.
inline constexpr int kEmptyPlot = devserver::kUnbuiltPlot;

/// Every window that the home page and the world map open, each the way other screens open it, on the built-up
/// player's base (`devserver::seedFullPlayer`), with `kEmptyPlot` unbuilt.
const std::vector<WindowOpening>& everyWindow();

/// The tabs of those windows that none of their openings shows: the churn, the gallery and the benchmark open these
/// too. The monkey's kept games jump to `everyWindow` alone, so that they play as they did when they were kept: a
/// window or tab added to the game joins this list, never `everyWindow`.
const std::vector<WindowOpening>& otherTabs();
/// `everyWindow` and then `otherTabs`.
std::vector<WindowOpening> everyWindowAndTab();

/// The window of `everyWindow`, `otherTabs`, `sellingWindows`, `popUpsOfTaps` or `popUpsInWindows` of that name;
/// throws when there is none.
const WindowOpening& windowNamed(std::string_view name);

/// The store's windows, which open only in a build that takes payments: play them on the App Store build.
const std::vector<WindowOpening>& sellingWindows();

/// The pop-ups that a tap in a window or on the home page's bars opens, beside the windows and tabs of
/// `everyWindowAndTab`: the churn and the benchmark open these too; the monkey's games jump to none of them, as their
/// kept games must play as they did.
const std::vector<WindowOpening>& popUpsOfTaps();

/// The first battle of the campaign, started as the squad window's fight button starts it, with the strongest squad:
/// it is shown once the loading clouds have gone. The churn and the benchmark open it; the gallery and the monkey's
/// games jump to it in none of their lists.
const WindowOpening& theFirstBattle();

/// The pop-ups and pages that a tap inside a window opens, each after the window that holds what it is tapped on, as
/// `popUpsOfTaps` are: the gallery, the churn and the benchmark open these too. The last few change the player for
/// good (a slot left without an accessory, the alliance led by another and then gone), so they come after every other
/// entry that they would change.
const std::vector<WindowOpening>& popUpsInWindows();

/// Another player's squad on its way to the player's city, an hour off, unless one is already, and its toast gone: the
/// warnings' pop-up opens only while an attack is on its way.
void anAttackOnItsWay(ClientRig& rig);

/// Computer players enough for every leaderboard to hold more rows than a board shows (`kMostBoardRows`).
void crowdTheBoards(ServerRig& rig);

/// A squad on its way to gather at the nearest resource point of level 1, whose guard it fights on arrival, unless a
/// march is under way already.
void oneMarchUnderWay(ClientRig& rig);

/// The leaderboards on a tab, after the first page of power, as the bottom bar opens them.
void leaderboards(ClientRig& rig, int tab);
/// The route that `leaderboards` follows, once the first page of power has come.
routes::Rank leaderboardsRoute(ClientRig& rig, int tab);

/// Closes every window and pop-up, and lets their closing effects end.
void closeAll(ClientRig& rig);
/// Prepares and opens a window, lets it come to rest and the requests it sends come back, and closes it; gives how it
/// failed to open what it stands for (`openingFaults`).
[[nodiscard]] std::vector<std::string> openAndClose(ClientRig& rig, const WindowOpening& window);

/// Six squadrons of all four classes at their table values, with item buffs and second attacks.
protocol::BattleCamp fullCamp(const std::array<int, kBattlePositions>& sids);
/// Two evenly matched camps of six, with the winner that the simulation gives.
protocol::FightInitData sixAgainstSixRecord(std::uint32_t seed);

}  // namespace morvask::test
