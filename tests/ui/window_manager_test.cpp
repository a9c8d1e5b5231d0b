/*
 * Runs full-screen windows through opening, closing, replacing and popping, and checks which of
 * the stacked windows is visible at each moment. The fixture listens to the manager's events and
 * also acts as the guide, writing both into one trace, so that their order can be compared as a
 * single list. Tests advance time by frames, because an animated window finishes opening or
 * closing only after its effect. The last tests cover a sparkling back plate and the text lists of
 * what can be tapped in a window.
 */
#include <gmock/gmock.h>

#include "engine/scene/rel.h"
#include "engine/widgets/edit_box.h"
#include "support/stage.h"
#include "ui/buttons/button.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/need_back.h"
#include "ui/windows/window_guide.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

// A window that a tap closes. With `animated` it has a container for the effects, so opening and
// closing take time; without, it is fully open as soon as `open` returns.
class PlainWindow : public AbstractFullScreenWindow {
public:
    explicit PlainWindow(std::string name, bool animated = true) : AbstractFullScreenWindow{std::move(name)} {
        if (animated) setEffectParts({.container = add<Layout>(getContentSize())});
        onClick(this, &PlainWindow::close);
    }
};

/// Opens once its content has come.
class LateWindow : public AbstractFullScreenWindow {
public:
    LateWindow() : AbstractFullScreenWindow{"Late"} { setEffectParts({.container = add<Layout>(getContentSize())}); }

    // Lets a test choose the moment at which the opening completes.
    void contentCame() { initCompleteHandler(); }

private:
    // Without this the window would complete its opening by itself, as PlainWindow does.
    bool completesOpeningLate() const override { return true; }
};

class WindowManagerTest : public StageTest, public WindowGuide {
protected:
    WindowManagerTest() {
        for (const auto& event : {EVENT_START_OPEN, EVENT_OPEN_COMPLETE, EVENT_START_CLOSE, EVENT_CLOSE_COMPLETE}) {
            // Each entry holds the event's key without its first six characters, the window's name
            // and the stack's length at that moment. "start_open A 0" thus shows that A was not
            // yet counted when its opening began.
            const auto note = [this, text = event.key().text.substr(6)](AbstractFullScreenWindow& window) {
                trace.push_back(fmt::format("{} {} {}", text, window.getClassName(), WindowManager::getLength()));
            };
            WindowManager::get().addEventListener(event, this, note);
        }
    }

    // Off at first, so that the traces of most tests hold manager events alone.
    bool isGuide() const override { return guiding; }
    void windowOpened(const std::string& name) override { trace.push_back("guide: opened " + name); }
    void windowClosing(const std::string& name) override { trace.push_back("guide: closing " + name); }
    void closeButtonMade(Widget&) override {}

    // Hands over the trace and leaves it empty, so the next check lists only what came since.
    // Called for its effect alone, it drops the entries of the setup.
    std::vector<std::string> taken() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
    bool guiding = false;
};

TEST_F(WindowManagerTest, AWindowHidesTheOneBelowOnceOpenAndShowsItAgainAsItCloses) {
    const auto a = WindowManager::open<PlainWindow>("A", false);
    int ticks = 0;
    a->interval({this, [&] { ++ticks; }}, 0.5);
    const auto b = WindowManager::open<PlainWindow>("B");
    // One frame short of the 0.2 second effect the lower window must still show; the next step
    // completes the opening and hides it.
    runFor(0.2 - kFrameSeconds);
    EXPECT_TRUE(a->isVisible());
    step();
    EXPECT_FALSE(a->isVisible());
    EXPECT_THAT(taken(), ElementsAre("start_open A 0", "open_complete A 1", "start_open B 1", "open_complete B 2"));

    tap(b);
    // The second tap falls into the close effect and must not start another close: the trace below
    // has one start_close.
    tap(b);
    // The window below is back as soon as the closing starts, while B still exists and plays its
    // effect.
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b);
    runFor(1);
    EXPECT_FALSE(b);
    EXPECT_THAT(taken(), ElementsAre("start_close B 2", "close_complete B 1"));
    // A's half-second interval has not fired once, though A was visible again for the last second.
    EXPECT_EQ(ticks, 0);
}

TEST_F(WindowManagerTest, AWindowOpensOnceBuiltUnlessItSaysItOpensLate) {
    const auto a = WindowManager::open<PlainWindow>("A", false);
    EXPECT_TRUE(a->getIsOpenComplete());
    const auto late = WindowManager::open<LateWindow>();
    runFor(1);
    EXPECT_FALSE(late->getIsOpenComplete());
    EXPECT_TRUE(a->isVisible());

    late->contentCame();
    // A repeated completion must change nothing; the trace holds a single open_complete for Late.
    late->contentCame();
    runFor(0.2);
    EXPECT_FALSE(a->isVisible());
    EXPECT_THAT(taken(),
                ElementsAre("start_open A 0", "open_complete A 1", "start_open Late 1", "open_complete Late 2"));
}

TEST_F(WindowManagerTest, AWindowClosesItselfUnderTheOneAboveIt) {
    WindowManager::open<PlainWindow>("Home", false);
    const auto a = WindowManager::open<PlainWindow>("A", false);
    const auto above = WindowManager::open<PlainWindow>("Above", false);
    taken();
    guiding = true;
    a->close();
    step();
    EXPECT_FALSE(a);
    EXPECT_EQ(WindowManager::getCurrentWindow(), above);
    // The argument counts down from the top of the stack: 0 is the current window and 1 the one
    // beneath it.
    EXPECT_EQ(WindowManager::getCurrentWindow(1)->getClassName(), "Home");
    // A window closed beneath another raises no close events; only the guide hears of it.
    EXPECT_THAT(taken(), ElementsAre("guide: closing A"));

    // Under one that still opens, the window below shows until that one is open.
    const auto b = WindowManager::open<PlainWindow>("B", false);
    const auto opening = WindowManager::open<PlainWindow>("Opening");
    b->close();
    EXPECT_TRUE(above->isVisible());
    runFor(0.3);
    EXPECT_FALSE(above->isVisible());
    EXPECT_EQ(WindowManager::getCurrentWindow(), opening);
}

TEST_F(WindowManagerTest, AReplyThatComesAfterItsWindowClosedClosesNothing) {
    const auto home = WindowManager::open<PlainWindow>("Home", false);
    const auto a = WindowManager::open<PlainWindow>("A");
    runFor(0.3);
    // Bound to the window itself, as a late server reply would be. Neither call may fall through
    // to Home, which is the current window by then.
    const Callback<> reply{a.get(), &PlainWindow::close};
    tap(a);
    reply();  // while its close effect plays
    runFor(1);
    reply();  // once it has gone
    EXPECT_EQ(WindowManager::getCurrentWindow(), home);
    EXPECT_TRUE(home->isVisible());
}

TEST_F(WindowManagerTest, AWindowIsReplacedWhereItStandsUnderTheOneAboveIt) {
    WindowManager::open<PlainWindow>("Home", false);
    const auto a = WindowManager::open<PlainWindow>("A", false);
    const auto above = WindowManager::open<PlainWindow>("Above", false);
    taken();
    guiding = true;
    // Made but not opened: B enters the stack only through `replaceWith`.
    const auto b = make<PlainWindow>("B");
    a->replaceWith(b);
    step();
    EXPECT_FALSE(a);
    EXPECT_EQ(WindowManager::getLength(), 3);
    EXPECT_EQ(WindowManager::getCurrentWindow(), above);
    EXPECT_EQ(WindowManager::getCurrentWindow(1), Handle<AbstractFullScreenWindow>{b});
    const auto& drawn = scene().getChildren();
    // B has to take A's place among the scene's children too, or it would be drawn over the window
    // above it.
    EXPECT_LT(std::ranges::find(drawn, b), std::ranges::find(drawn, above.get(), &NodePtr::get));
    EXPECT_FALSE(b->isVisible());
    runFor(0.3);
    // The length is 3 in both events, since B takes over A's place and the stack never grows. The
    // guide hears of the change at once, before B's effect has ended.
    EXPECT_THAT(taken(), ElementsAre("start_open B 3", "guide: closing A", "guide: opened B", "open_complete B 3"));

    above->close();
    EXPECT_TRUE(b->isVisible());
    b->close();
    // A window that is already closing can't be replaced, so C never becomes current and Home is
    // left on top.
    b->replaceWith(make<PlainWindow>("C"));  // while it closes
    EXPECT_EQ(WindowManager::getCurrentWindow()->getClassName(), "Home");
}

TEST_F(WindowManagerTest, TheLogSaysWhenAWindowIsFullyOpenAndWhenItHasGone) {
    const auto b = WindowManager::open<PlainWindow>("B");
    EXPECT_FALSE(log.contains("<WindowManager>: B is open"));
    runFor(1);
    EXPECT_TRUE(log.contains("<WindowManager>: B is open"));

    tap(b);
    EXPECT_FALSE(log.contains("<WindowManager>: B is closed"));
    runFor(1);
    EXPECT_TRUE(log.contains("<WindowManager>: B is closed"));

    WindowManager::open<PlainWindow>("C", false);
    // Without effect the window is gone at once, so the log line is there before any frame has
    // run.
    WindowManager::pop(false);
    EXPECT_TRUE(log.contains("<WindowManager>: C is closed"));
}

TEST_F(WindowManagerTest, AWindowClosedWhileItOpensHidesNothing) {
    const auto a = WindowManager::open<PlainWindow>("A", false);
    WindowManager::open<PlainWindow>("B");
    // Half of the opening effect. The opening cut short here must not complete later and hide A,
    // which nothing covers any more.
    runFor(0.1);
    WindowManager::pop();
    runFor(1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(trace.back(), "close_complete B 1");
}

TEST_F(WindowManagerTest, SwitchingAndPoppingWithoutEffectRaiseNoCloseEventsButTellTheGuide) {
    const auto a = WindowManager::open<PlainWindow>("A", false);
    taken();
    guiding = true;
    WindowManager::switchTo(make<PlainWindow>("B"));
    EXPECT_FALSE(a);
    EXPECT_FALSE(WindowManager::getCurrentWindow(1));
    WindowManager::pop(false);
    // The stack is empty by now; this pop must do nothing and add nothing to the trace.
    WindowManager::pop();
    // B is popped before its opening effect has run a frame, so there is no open_complete.
    EXPECT_THAT(taken(), ElementsAre("start_open B 1", "guide: closing A", "guide: opened B", "guide: closing B"));
}

TEST_F(WindowManagerTest, NothingIsLeftAfterPopAllOrAChangeOfScene) {
    const int nodesBefore = Node::liveCount();
    for (const char* name : {"A", "B", "C"}) WindowManager::open<PlainWindow>(name);
    WindowManager::popAll();
    // The bottom window is the last to start closing, with the others already off the stack, hence
    // the length of 1.
    EXPECT_EQ(trace.back(), "start_close A 1");
    runFor(0.3);
    // Any node still held by the manager, an effect or a callback would raise this count.
    EXPECT_EQ(Node::liveCount(), nodesBefore);

    WindowManager::open<PlainWindow>("D");
    // D is still opening when its scene goes, so the manager has to let go of it without a close.
    Director::get().replaceScene(make<Scene>());
    step();
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(WindowManagerTest, ANeedBackSparklesAfterHalfASecondAndThenEveryFive) {
    const auto back = scene().add<NeedBack>();
    back->setContentSize({560, 300});
    REL::toParent(H::Center, V::Middle, back);
    for (const double wait : {0.5, 5.0}) {
        runFor(wait - kFrameSeconds);
        // In the second round this also proves that the two nodes of the first sparkle have gone
        // within five seconds.
        EXPECT_TRUE(back->getChildren().empty());
        step();
        EXPECT_EQ(back->getChildren().size(), 2u);
    }
    runFor(0.3);
    screenshot("widgets/need_back");
}

TEST_F(WindowManagerTest, TheButtonsInSightAreThoseThatAPressReaches) {
    const auto window = WindowManager::open<PlainWindow>("Shop", false);
    const auto place = [&](std::shared_ptr<Button> button, std::string name, Vec2 at) {
        button->setName(std::move(name));
        button->setPosition(at);
        return window->addChild(std::move(button));
    };
    place(make<Button>("Buy", ButtonType::Blue), "buy", {100, 100});
    // Has no name, so its caption stands in: the tags are dropped, and the space and the equals
    // sign become underscores. An equals sign separates place from name in the list.
    place(make<Button>("Go <b>now</b>=", ButtonType::Blue), "", {320, 100});
    place(make<Button>("", "closeWindowButton_normal.png"), "closeButton", {596, 929});
    // With neither name nor caption, the image's file name is used.
    place(make<Button>("", "closeWindowButton_normal.png"), "", {500, 300});
    place(make<Button>("Hidden", ButtonType::Blue), "hidden", {100, 300})->setVisible(false);
    place(make<Button>("Off", ButtonType::Blue), "off", {100, 500})->setEnabled(false);
    // The window is 640 wide, so a centre at x 700 is out of sight.
    place(make<Button>("Away", ButtonType::Blue), "away", {700, 500});
    place(make<Button>("Under", ButtonType::Blue), "under", {320, 500});
    // Spans 220 to 420 by 400 to 600 and is added after "under", so it takes the press meant for
    // the button at 320,500.
    const auto cover = window->add<Layout>(Size{200, 200});
    cover->setPosition({220, 400});
    cover->setTouchEnabled(true);
    const auto clip = window->add<Layout>(Size{200, 100});
    clip->setPosition({0, 700});
    clip->setClippingEnabled(true);
    // The clip is 200 wide, so x 300 is cut off. The next button, at 100,50 inside it, is listed
    // by its place in the window: 100,750.
    clip->add<Button>("Cut", ButtonType::Blue)->setPosition({300, 50});
    clip->add<Button>("In", ButtonType::Blue)->setPosition({100, 50});
    step();

    EXPECT_EQ(buttonsInSight(*window),
              "100,100=buy;320,100=Go_now_;596,929=closeButton;500,300=closeWindowButton_normal.png;100,750=In");
}

TEST_F(WindowManagerTest, TheOtherControlsInSightAreTheFieldsAndTilesThatTakeATapThemselves) {
    const auto window = WindowManager::open<PlainWindow>("Form", false);
    // A click handler of its own is what makes a widget count as taking a tap.
    const auto listen = [](Widget& widget) { widget.onClick(&widget, [] {}); };
    const auto layer = [&](std::string name, Vec2 at, Size size, bool listens) {
        const auto added = window->add<Layout>(size);
        added->setName(std::move(name));
        added->setPosition(at);
        listens ? listen(*added) : added->setTouchEnabled(true);
        return added;
    };
    const auto field = window->add<EditBox>(Size{200, 50}, nullptr);
    field->setName("account");
    field->setPosition({200, 800});
    layer("chapter1", {50, 500}, {100, 100}, true);
    // What a layer that takes a tap holds is seen too.
    listen(*layer("panel", {0, 0}, {200, 200}, true)->add<Layout>(Size{40, 40}));
    // A tile that something covers takes no tap; nor does a layer that only keeps touches from what lies under it.
    layer("covered", {300, 500}, {100, 100}, true);
    // Reaches 10 beyond the tile on every side, and as it has no handler it isn't listed either.
    layer("cover", {290, 490}, {120, 120}, false);
    layer("shield", {500, 100}, {50, 50}, false);
    // A button is logged with the buttons, and what lies inside it takes no tap of its own.
    const auto button = window->add<Button>("Buy", ButtonType::Blue);
    button->setPosition({320, 200});
    listen(*button->add<Layout>(Size{20, 20}));
    step();

    // The window itself takes a tap: a tap closes it.
    EXPECT_EQ(otherControlsInSight(*window),
              "320,480=Form;200,800=account;100,550=chapter1;100,100=panel;20,20=button");
    // The fields among them are named apart, so that a walk taps only the tiles.
    EXPECT_EQ(fieldsAmongThem(*window), "; fields account");
    // With no field in sight the whole addition goes, its heading included.
    field->setVisible(false);
    EXPECT_EQ(fieldsAmongThem(*window), "");
}

}  // namespace
}  // namespace morvask::test
