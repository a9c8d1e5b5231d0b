/*
 * Plays presses, drags and wheel turns on a test stage and checks which node gets them. Clicked
 * pads add their letter to one string, which shows both who was hit and in what order. A gesture
 * target beside them counts its fingers and keeps its batches of moves, so it shows what the pads
 * let through. The last test instead queues SDL events and runs the engine's own loop.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/widgets/edit_box.h"
#include "engine/widgets/layout.h"
#include "support/stage.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class Ground : public Node, public GestureTarget {
public:
    // Ended and cancelled touches both count down, so a zero at the end of a test means that no
    // finger was left hanging.
    void touchesBegan(std::span<const Touch> touches) override { down += std::ssize(touches); }
    void touchesMoved(std::span<const Touch> touches) override { moves.emplace_back(touches.begin(), touches.end()); }
    void touchesEnded(std::span<const Touch> touches) override { down -= std::ssize(touches); }
    void touchesCancelled(std::span<const Touch> touches) override { down -= std::ssize(touches); }

    std::ptrdiff_t down = 0;
    std::vector<std::vector<Touch>> moves;
};

class TouchTest : public StageTest {
protected:
    Handle<Layout> addPad(Node& parent, char name) {
        const auto pad = parent.add<Layout>(Size{100, 100});
        pad->onClick(this, [this, name] { clicks += name; });
        return pad;
    }

    std::string clicks;
};

// The letters in order: f through a transparent, gray pad, b with its holder hidden, b with it
// disabled, b since clipping cuts (50, 50) off a holder of 10 by 10, f at (5, 5) inside it, and b
// once the holder lies behind.
TEST_F(TouchTest, TheFrontWidgetSwallowsUnlessItOrAnAncestorRefuses) {
    addPad(scene(), 'b');
    const auto holder = scene().add<Layout>(Size{10, 10});
    const auto front = addPad(*holder, 'f');

    front->setOpacity(0);
    front->setIsGray(true);
    tap({50, 50});
    holder->setVisible(false);
    tap({50, 50});
    holder->setVisible(true);
    holder->setEnabled(false);
    tap({50, 50});
    holder->setEnabled(true);
    holder->setClippingEnabled(true);
    tap({50, 50});
    tap({5, 5});
    holder->setLocalZOrder(-1);
    tap({5, 5});
    EXPECT_EQ(clicks, "fbbbfb");
}

TEST_F(TouchTest, APressIsAClickOnlyWhenReleasedOnTheWidget) {
    std::vector<TouchPhase> phases;
    addPad(scene(), 'a')->addTouchEventListener({this, [&](TouchPhase phase) { phases.push_back(phase); }});
    // Ends at (250, 50), off the pad's 100 units, so the press ends as Canceled.
    drag({50, 50}, {200, 0});
    EXPECT_EQ(phases.back(), Canceled);

    phases.clear();
    press({50, 50});
    // Leaving the pad does not end the press: back at (60, 50), the release still gives Ended.
    moveTo({300, 50});
    moveTo({60, 50});
    release();
    press({50, 50});
    Director::get().touches().cancelAll();
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Moved, Ended, Began, Canceled));
}

TEST_F(TouchTest, AWidgetMayGoWhileItIsPressedOrClicked) {
    auto pad = addPad(scene(), 'a');
    press(pad);
    const NodePtr held = pad->detach();
    release();
    scene().addChild(held);
    pad->onClick(this, [&pad] { pad->removeFromParent(); });
    tap(pad);
    EXPECT_EQ(clicks, "a");
    EXPECT_FALSE(pad);
}

TEST_F(TouchTest, GesturesGetWhatNoWidgetSwallowedWithRestingFingersInEachBatch) {
    const auto ground = scene().add<Ground>();
    addPad(scene(), 'a');
    drag({50, 50}, {10, 10});
    EXPECT_TRUE(ground->moves.empty());

    press({200, 200}, 0);
    press({400, 200}, 1);
    // Makes one batch with the moveTo after it: finger 1 reports 400 to 420 as a single delta of
    // 20.
    Director::get().touches().move(1, {410, 200});
    moveTo({420, 200}, 1);
    step();
    ASSERT_EQ(ground->moves.size(), 1u);
    ASSERT_EQ(ground->moves[0].size(), 2u);
    EXPECT_EQ(ground->moves[0][0].delta(), Vec2{});
    EXPECT_EQ(ground->moves[0][1].delta(), (Vec2{20, 0}));
    release(0);
    release(1);
    EXPECT_EQ(ground->down, 0);
}

TEST_F(TouchTest, TheWheelPinchesUnlessAWidgetCoversThePoint) {
    const auto ground = scene().add<Ground>();
    addPad(scene(), 'a');
    wheel({50, 50}, 1);
    EXPECT_TRUE(ground->moves.empty());
    wheel({300, 300}, 1);
    ASSERT_EQ(ground->moves.size(), 1u);
    const auto& fingers = ground->moves[0];
    // The wheel comes as two fingers that spread apart, and both are lifted again.
    EXPECT_GT((fingers[0].location - fingers[1].location).length(), (fingers[0].start - fingers[1].start).length());
    EXPECT_EQ(ground->down, 0);
}

TEST_F(TouchTest, TheFrameLoopTakesMouseTextPasteAndEscapeFromTheSystem) {
    startStage({320, 480});
    Engine::get().capture();
    const auto box = scene().add<EditBox>(Size{200, 50}, nullptr);
    // The mouse's (50, 30) must land here: SDL counts y down from the window's top, the stage
    // counts it up.
    box->setPosition({100, 900});
    int backs = 0;
    CommonBroadcast::get().addEventListener(EVT_TYPE_KEY_RELEASED, this,
                                            [&](KeyCode key) { backs += key == KeyCode::Back; });

    const auto post = [](SDL_Event event) { SDL_PushEvent(&event); };
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        post({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 50, .y = 30}});
    }
    post({.text = {.type = SDL_TEXTINPUT, .text = "hi"}});
    SDL_SetClipboardText("机");
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        post({.key = {.type = type, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    }
    // The first Escape only ends the editing.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP, SDL_KEYDOWN, SDL_KEYUP}) {
        post({.key = {.type = type, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    // Set before the loop starts, since run returns only once something quits it.
    scene().timeout({this, [] { Engine::get().quit(); }}, 0.05);
    Engine::get().run();

    EXPECT_EQ(box->getText(), "hi机");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace morvask::test
