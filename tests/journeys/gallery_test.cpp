#include <typeindex>

#include "devserver/alliance/alliance.h"
#include "devserver/seeds.h"
#include "engine/nodes/progress_timer.h"
#include "game/states/set_states.h"
#include "home_journey.h"
#include "protocol/world/march_messages.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/results/fight_result_panel.h"
#include "screens/common/abstract_window.h"
#include "screens/common/home_page_link.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/login/air_small_stick.h"
#include "support/battles.h"
#include "support/looks.h"
#include "support/pixels.h"
#include "support/rest.h"
#include "support/windows.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// Saves every window of the game, filled by the built-up player, in one language and height, and fails on what a
/// player would take for a fault: a text past its box or cut off, a character drawn as an empty box or left out, a text
/// key shown as it stands, two texts or two buttons on top of each other, a button on a line of text or a text that
/// runs up against a button from the side. A missing picture and "??" fail every test by themselves.
class Gallery : public HomeJourney, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override { device.locale = GetParam().locale; }

    void showAll(const std::vector<WindowOpening>& windows) {
        play(GetParam().screen());
        given([](devserver::Player& player) {
            devserver::seedFullPlayer(player);
            devserver::seedRunningOrders(player);
        });
        runFor(2);
        for (const WindowOpening& window : windows) {
            SCOPED_TRACE(window.name);
            window.prepare(*this);
            runUntil("the screen the entry starts from to come to rest", ComeToRest{});
            const Standing before = standing(window);
            window.open(*this);
            runFor(1.5);
            expectOpened(window, before);
            inspect(window.name);
            closeAll(*this);
        }
    }

    /// How the screen stands (`ScreenStanding`), for an opening where one is given, and its picture.
    struct Standing {
        ScreenStanding screen;
        Image picture;
    };
    Standing standing() const { return {ScreenStanding::of(*this), Engine::get().capture()}; }
    Standing standing(const WindowOpening& window) const {
        return {ScreenStanding::of(*this, window), Engine::get().capture()};
    }

    /// Fails an entry that opened nothing, or something else than it says: its picture is the screen it started
    /// from, or the windows, pop-ups and tabs did not change as it says (`openingFaults`).
    void expectOpened(const WindowOpening& window, const Standing& before) const {
        const Standing after = standing(window);
        expectAnotherPicture(window.name, before.picture, after.picture);
        for (const std::string& fault : openingFaults(window, ScreenChange::between(before.screen, after.screen)))
            ADD_FAILURE() << fault;
    }

    /// Fails where what is on show is, but for a few points, the picture the screen started from.
    static void expectAnotherPicture(std::string_view name, const Image& before, const Image& after) {
        // A countdown or a glint changes a few points by itself: what a tap opens changes much more.
        constexpr int kStep = 8;
        constexpr double kLeastChanged = 0.01;
        constexpr int kChange = 30;
        const PixelSize size = after.size();
        int points = 0;
        int changed = 0;
        for (int y = kStep / 2; y < size.height; y += kStep) {
            for (int x = kStep / 2; x < size.width; x += kStep) {
                const Color was = before.at(x, y);
                const Color is = after.at(x, y);
                ++points;
                if (std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) > kChange) ++changed;
            }
        }
        EXPECT_GT(changed, points * kLeastChanged)
            << name
            << fmt::format(": its picture is the screen it started from ({} of {} points changed)", changed, points);
    }

    /// Saves what is on show and fails on what a player would take for a fault.
    void inspect(std::string_view name) {
        screenshot(fmt::format("gallery/{}/{}", PrintToString(GetParam()), fileNameOf(name)));
        expectReadsWell(name);
        // What a window leaves black shows under the dimming of a pop-up too: its pop-ups are set aside for a frame.
        const std::vector<Handle<AbstractAlter>> popUps = all<AbstractAlter>();
        for (const Handle<AbstractAlter>& popUp : popUps) popUp->setVisible(false);
        expectPaintedBesideTheTabs(name);
        expectOnAWindowBackground(name);
        for (const Handle<AbstractAlter>& popUp : popUps) popUp->setVisible(true);
    }

    /// Under its title bar a window stands on a background, its own or the game's: where none is drawn, the gaps
    /// between its boxes and panels show plain black, as a page that failed to draw would.
    void expectOnAWindowBackground(std::string_view name) {
        const Handle<AbstractFullScreenWindow> top = WindowManager::getCurrentWindow();
        const auto* window = dynamic_cast<const AbstractWindow*>(top.get());
        if (!window) return;
        constexpr double kStep = 8;
        constexpr double kMostBlack = 0.03;
        const Image image = Engine::get().capture();
        const double below = window->uiTopBorder()->getWorldBox().y;
        int points = 0;
        int black = 0;
        for (double y = kStep / 2; y < below; y += kStep) {
            for (double x = kStep / 2; x < kShortScreen.width; x += kStep) {
                const Color shown = designPixel(image, {x, y});
                ++points;
                if (shown.r + shown.g + shown.b <= 12) ++black;
            }
        }
        EXPECT_LE(black, points * kMostBlack)
            << name << fmt::format(": {} of {} points under the title bar are black", black, points);
    }

    /// Beside the row of tabs at the top of a window the window's own background shows, as under its pages: a
    /// window without one leaves that strip black.
    void expectPaintedBesideTheTabs(std::string_view name) {
        const Handle<AbstractFullScreenWindow> window = WindowManager::getCurrentWindow();
        if (!window) return;
        Handle<SwitchButtonContainer> row;
        for (const Handle<SwitchButtonContainer>& strip : all<SwitchButtonContainer>()) {
            const Node* link = strip.get();
            while (link && link != window.get()) link = link->getParent();
            if (link && (!row || strip->getWorldBox().top() > row->getWorldBox().top())) row = strip;
        }
        if (!row) return;
        Handle<AbstractSwitchButton> last;
        for (int tab = 1; row->getButton(tab); ++tab) last = row->getButton(tab);
        if (!last) return;
        const Rect tab = last->getWorldBox();
        const double width = kShortScreen.width;
        for (const double x : {tab.right() + 10, width - 6}) {
            if (x <= tab.right() || x >= width - 4) continue;
            const Color shown = pixelAt({x, tab.centre().y});
            EXPECT_GT(shown.r + shown.g + shown.b, 30)
                << name << fmt::format(": black beside the tabs at ({:.0f}, {:.0f})", x, tab.centre().y);
        }
    }

    /// Taps, lets what it opens come to rest, checks that it opened a window or a pop-up, and looks at it.
    void tapAndInspect(const Target& target, std::string_view name) {
        const Standing before = standing();
        tap(target);
        runFor(1.5);
        const Standing after = standing();
        // The login view's aircraft fly, so that its picture changes by itself: what opened is looked at too.
        expectAnotherPicture(name, before.picture, after.picture);
        const ScreenChange change = ScreenChange::between(before.screen, after.screen);
        EXPECT_TRUE(change.newTop || change.newPopUp) << name << ": nothing opened; " << change.told;
        inspect(name);
    }

    static std::string fileNameOf(std::string_view name) {
        std::string file{name};
        for (char& c : file)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return file;
    }
};

/// Two attacks on their way to the built-up player, whose warnings the pop-up lists: with none it would not open.
void warnOfTwoAttacks(ClientRig& rig) {
    rig.onServer([](devserver::Context player) {
        player.push(protocol::AddWarningPush{{.sourceId = PlayerId{5},
                                              .qid = 1,
                                              .x = 283,
                                              .y = 306,
                                              .attackerName = "NightComet",
                                              .endTimeSec = player.now() + 725}});
        player.push(protocol::AddWarningPush{{.sourceId = PlayerId{6},
                                              .qid = 4,
                                              .x = 292,
                                              .y = 322,
                                              .attackerName = "FrostWing",
                                              .endTimeSec = player.now() + 3725}});
    });
    rig.sync();
}

TEST_P(Gallery, EveryWindowReadsWell) {
    using namespace fixedBldLocation;
    std::vector<WindowOpening> windows = everyWindowAndTab();
    std::ranges::find(windows, "warnings", &WindowOpening::name)->prepare = warnOfTwoAttacks;
    windows.push_back(windowNamed("senior command"));
    windows.push_back(windowNamed("task reward"));
    // Last, as they take two buildings away: the pages of buildings still to be built.
    windows.push_back({"mint to build",
                       [](ClientRig&) {
                           open(routes::Building{gold, BuildingKind::Mint});
                       },
                       [this](ClientRig&) {
                           given([](devserver::Player& player) {
                               player.buildings().erase(gold);
                               player.buildings().erase(study);
                           });
                       }});
    windows.push_back({"research centre to build", [](ClientRig&) {
                           open(routes::Building{study, BuildingKind::ResearchCentre});
                       }});
    // A member is not shown the invitations: they wait for the player whose alliance is gone.
    windows.push_back({"invitations once the alliance is gone",
                       [](ClientRig&) { open(routes::AllianceHasNot{routes::AllianceHasNot::kInvitationsTab}); },
                       [this](ClientRig&) {
                           given(
                               [](devserver::Player& player) { devserver::Alliance::of(player.context()).dismiss(); });
                       }});
    showAll(windows);
}

TEST_P(Gallery, EveryPopUpInAWindowReadsWell) {
    showAll(popUpsInWindows());
}

TEST_P(Gallery, TheStoresWindowsReadWell) {
    settings.platform = TargetPlatform::Ios;
    showAll(sellingWindows());
}

/// What lies around the windows: the loading scene, the login view and its lists, the home page's three views and the
/// pop-ups of its timed awards, and a battle with its result.
TEST_P(Gallery, TheScreensAroundTheWindowsReadWell) {
    start(GetParam().screen());
    // The first screen a player sees: the progress bar with its caption, a loading tip and the version, while the
    // server list and the common pictures come.
    runUntil("the loading scene's progress bar", [&] { return isAtLogin() && !all<ProgressTimer>().empty(); });
    inspect("loading");
    // The clock picks one tip: each of the others is laid out in its place in turn.
    const auto isTip = [](const std::string& text) {
        return std::ranges::any_of(AirSmallStick::kTips,
                                   [&](std::string_view key) { return Language::get(key) == text; });
    };
    Handle<XMLLabel> tipLine;
    for (const Handle<XMLLabel>& label : all<XMLLabel>())
        if (isTip(label->getString())) tipLine = label;
    ASSERT_TRUE(tipLine) << "the loading scene shows a tip";
    for (const std::string_view key : AirSmallStick::kTips) {
        tipLine->setString(Language::get(key));
        stepFrame();
        inspect(fmt::format("loading {}", key));
    }
    waitForLoginView();
    runFor(1);
    inspect("login");
    tapAndInspect("uiUName", "login account");
    closeAll(*this);
    tapAndInspect("uiSName", "server list");
    closeAll(*this);

    enterGame();
    runFor(2);
    tapAndInspect("gift", "mysterious gift");
    closeAll(*this);
    skip(SetStates::get().giftState.getTime() + 1);
    tapAndInspect("gift", "mysterious gift ready");
    closeAll(*this);
    tapAndInspect("reinforce", "reinforcements");
    closeAll(*this);
    skip(SetStates::get().reinforceState.getTime() + 1);
    tapAndInspect("reinforce", "reinforcements ready");
    closeAll(*this);

    given(devserver::seedFullPlayer);
    runFor(2);
    inspect("home page");
    HomePageLink::get().switchViewToOutSide();
    runFor(2);
    inspect("outskirts");
    HomePageLink::get().switchViewToWorld();
    runFor(2);
    inspect("world map");
    HomePageLink::get().switchViewToBase();
    runFor(2);

    open(routes::ArmyForBattle{.battleSid = 1});
    runFor(1);
    tap("uiFightButton");
    runUntil("the battle's clouds to lift", [&] { return all<FightLoading>().empty(); });
    runFor(1);
    inspect("battle");
    tap("uiSkipFightButton");
    playUntilOver(*this, *this, [&] { return !all<FightResultPanel>().empty() || all<FightWindow>().empty(); });
    runFor(1.5);
    inspect("battle result");
}

/// The login views of the phone stores' builds, which sign in through the store, and the share offer that the overseas
/// build's home page makes.
TEST_P(Gallery, ThePhoneStoresLoginViewsReadWell) {
    settings.platform = TargetPlatform::Android;
    for (const auto& [store, name] : {std::pair{SDKType::PLATFORM_TAVRIX, "tavrix"},
                                      {SDKType::PLATFORM_UC, "uc"},
                                      {SDKType::PLATFORM_VIVO, "vivo"}}) {
        SCOPED_TRACE(name);
        settings.store = store;
        start(GetParam().screen());
        waitForLoginView();
        runFor(1);
        inspect(fmt::format("login {}", name));
        if (store == SDKType::PLATFORM_TAVRIX) {
            enterGame();
            runFor(2);
            tapAndInspect("share", "share");
        }
        stop();
    }
}

INSTANTIATE_TEST_SUITE_P(AllLooks, Gallery, testing::ValuesIn(kEveryLook), lookName);

}  // namespace
}  // namespace morvask::test
