/*
 * Plays the game's buttons, switches, radio groups, sliders and edit boxes with a simulated finger
 * on a bare stage, and checks the events, sounds and pictures that come of it. Each test starts
 * with one blue button in the middle, whose touch phases are recorded in order; tests of other
 * controls add their own beside it. The last test checks no values and takes a picture of the
 * controls side by side.
 */
#include "ui/buttons/button.h"

#include <gmock/gmock.h>

#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "support/log_watch.h"
#include "support/stage.h"
#include "ui/buttons/toggle_button.h"
#include "ui/input/ime_tools.h"
#include "ui/input/my_edit_box.h"
#include "ui/input/slider.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

// Holds the button "Go" at the centre of the stage and the phases it has reported, which a test
// clears when it wants to count afresh.
class ButtonTest : public StageTest {
protected:
    ButtonTest() {
        button->setPosition({320, 480});
        button->addTouchEventListener({this, [this](TouchPhase phase) {
                                           // Moves are left out, so that the expected lists do not
                                           // depend on how often a gesture reports one.
                                           if (phase != Moved) phases.push_back(phase);
                                       }});
    }

    Handle<Button> button = scene().add<Button>("Go", ButtonType::Blue);
    std::vector<TouchPhase> phases;
};

TEST_F(ButtonTest, AHeldButtonRepeatsAndStillClicks) {
    hold("Go", 0.6);
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
    EXPECT_EQ(AudioEngine::get().getLastEffect(), SoundRes::SOUND_COMMON_BUTTON);
    phases.clear();
    // The hold of 0.6 s ended before the first repeat; twice that time brings three repeats, and
    // the release still counts as a click.
    hold("Go", 1.2);
    EXPECT_THAT(phases, ElementsAre(Began, LongDownTrigger, LongDownTrigger, LongDownTrigger, Ended));
}

TEST_F(ButtonTest, SlidingOffEndsThePressedLookAndTheRepeatButNotTheClick) {
    press(button);
    EXPECT_EQ(button->getSource(), "button_general_down.png");
    moveTo({10, 10});
    // The finger comes back to the button, and the second that follows gives a repeat or the
    // pressed look time to return. Neither does, yet the release still brings Ended.
    moveTo({320, 480});
    runFor(1);
    EXPECT_EQ(button->getSource(), "button_blue_normal.png");
    release();
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(ButtonTest, AScrollingListOrLeavingTheSceneLetsItGo) {
    const auto list = scene().add<ListView>(Size{640, 960});
    list->addChild(button->detach());
    // Thirty pixels are enough for the list to take the drag for scrolling, so the button gets
    // Canceled in place of Ended.
    drag(button, {0, -30});
    EXPECT_THAT(phases, ElementsAre(Began, Canceled));

    press(button);
    // The list has to be kept here: it carries the button, which is still read after leaving the
    // scene. This time the press ends without a phase of its own, so the record stops at the third
    // Began.
    const NodePtr held = list->detach();
    runFor(1);
    EXPECT_EQ(button->getSource(), "button_blue_normal.png");
    EXPECT_THAT(phases, ElementsAre(Began, Canceled, Began));
}

TEST_F(ButtonTest, AnyWidgetBecomesAButtonThatTintsItsPartsAndChoosesItsSounds) {
    const auto card = scene().add<Layout>(Size{100, 100});
    const auto icon = card->add<ImageView>("diamond.png");
    icon->setName("uiIcon");
    icon->setPosition({50, 50});
    icon->setTouchEnabled(true);
    // The card takes on the behaviour of a button, while the finger lands on the icon, its child.
    // The tint shows on that child and goes with the release.
    BaseButton& behaviour = BaseButton::extend(card);
    behaviour.touchBeganSound = SoundRes::NONE;
    behaviour.touchEndedSound = SoundRes::SND_TIP_POP;

    press(icon);
    EXPECT_EQ(icon->getColor(), (Color{100, 200, 255}));
    EXPECT_EQ(AudioEngine::get().getLastEffect(), "");
    release();
    EXPECT_EQ(icon->getColor(), Color{});
    EXPECT_EQ(AudioEngine::get().getLastEffect(), SoundRes::SND_TIP_POP);
}

TEST_F(ButtonTest, ASwitchFlipsOnClicksButNotWhenRelabelled) {
    const auto toggle = scene().add<SwitchButton>();
    toggle->setPosition({100, 100});
    std::vector<bool> states;
    toggle->addEventListener(ToggleButton::CHANGE, this,
                             [&](ToggleButton& changed) { states.push_back(changed.getIsSelected()); });
    tap("Off");
    // The tap has already turned the switch on, so neither this nor the new caption sends CHANGE.
    // The tap on "Yes" turns it off, which gives true, then false.
    toggle->setIsSelected(true);
    toggle->setSelectedText("Yes");
    tap("Yes");
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(ButtonTest, WithTheControlsLoggedASwitchTellsEachFlipOnce) {
    LogWatch log;
    setLogsControls(true);
    const auto toggle = scene().add<SwitchButton>();
    toggle->setName("music");
    toggle->setPosition({100, 100});
    tap("Off");
    // Already on since the tap, so this writes no line; the next call really flips the switch and
    // writes the second one. A flip by code is logged just as one by finger.
    toggle->setIsSelected(true);
    toggle->setIsSelected(false);
    setLogsControls(false);
    std::vector<std::string> flips;
    // Only the switch's own lines are kept, as other entries may stand in the log.
    std::ranges::copy_if(log.lines(), std::back_inserter(flips),
                         [](const std::string& line) { return line.find("<ToggleButton>: ") != line.npos; });
    EXPECT_THAT(flips, ElementsAre(testing::HasSubstr("<ToggleButton>: music is on"),
                                   testing::HasSubstr("<ToggleButton>: music is off")));
}

TEST_F(ButtonTest, ARadioGroupKeepsExactlyOneSelected) {
    const auto a = scene().add<SwitchButton>();
    const auto b = scene().add<SwitchButton>();
    a->setPosition({100, 100});
    b->setPosition({300, 100});
    RadioButtonGroup group{{a, b}};
    EXPECT_TRUE(group.setCurButton(a));
    int changes = 0;
    // The listener comes after the first choice, so that choice is not counted. Choosing the
    // current button again returns false, and tapping it again neither sends CHANGE nor turns it
    // off: of the two taps on b, one counts.
    group.addEventListener(RadioButtonGroup::CHANGE, this, [&] { ++changes; });

    EXPECT_FALSE(group.setCurButton(a));
    tap(b);
    tap(b);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(b->getIsSelected());
    EXPECT_FALSE(a->getIsSelected());
    tap(a);
    EXPECT_EQ(group.getCurButton(), a);
}

TEST_F(ButtonTest, ASliderFollowsTapsAndDragsWithinItsRangeUntilDisabled) {
    const auto slider = scene().add<Slider>();
    slider->setContentSize({400, 20});
    slider->setPosition({100, 100});
    std::vector<double> values;
    slider->addEventListener(Slider::EVENT_CHANGE, this, [&] { values.push_back(slider->getValue()); });

    tap({200, 110});
    tap({200, 110});
    // The slider spans 100 to 500, so the taps at 200 gave 25, the second without an event. This
    // press takes the knob 10 px off its centre and leaves it there; the 40 px to 250 then add 10,
    // which makes 35, not 37.5. The move to 630 runs past the end and stops at 100.
    press({210, 110});
    moveTo({250, 110});
    moveTo({630, 300});
    release();
    // A value set by code sends no event, and neither does a tap once the slider is disabled, so
    // the list stays at three values.
    slider->setValue(50);
    slider->setEnabled(false);
    tap({120, 110});
    EXPECT_THAT(values, ElementsAre(25, testing::DoubleEq(35), 100));
    EXPECT_TRUE(find("sliderKnob")->getIsGray());
}

TEST_F(ButtonTest, TheKeyboardMaskRaisesTheSceneUntilItIsTapped) {
    const auto field = scene().add<MyEditBox>(Size{300, 50}, "editBoxBack.png");
    tap(field);
    IMETools::get().show(field, 200);
    // Asking again while the keyboard is up leaves the scene at the first height, 200.
    IMETools::get().show(field, 500);
    runFor(0.3);
    EXPECT_EQ(scene().getPosition().y, 200);
    // Where the button shows, the mask takes the tap.
    tap(button->getWorldBox().centre());
    runFor(0.3);
    EXPECT_EQ(scene().getPosition().y, 0);
    EXPECT_FALSE(field->isEditing());
    EXPECT_THAT(phases, ElementsAre());

    std::string entered;
    IMETools::showFullScreenEdit({this, [&](const std::string& text) { entered = text; }});
    type("hello");
    // A tap beside the full-screen field ends the entry: the callback gets the text, and the field
    // goes.
    tap({10, 10});
    EXPECT_EQ(entered, "hello");
    EXPECT_FALSE(shows("hello"));
}

TEST_F(ButtonTest, Gallery) {
    button->removeFromParent();
    int count = 0;
    const auto put = [&count](const Handle<Node>& node) {
        node->reanchor(anchor::kCentre);
        // Three columns at 110, 320 and 530, with rows going down by 100 from 900: the fifth
        // control, at count 4, lands at (320, 800). The 21 controls fill seven rows down to 300,
        // which leaves room for the slider below.
        node->setPosition({110 + count % 3 * 210, 900 - count / 3 * 100});
        ++count;
    };
    for (int type = 1; type <= 15; ++type) put(scene().add<Button>("Upgrade", ButtonType{type}));
    put(scene().add<Button>("Speed", ButtonType::BigYellow, "addSpeedIcon.png"));
    const auto gray = scene().add<Button>("A longer caption", ButtonType::Green);
    gray->setIsGray(true);
    put(gray);
    put(scene().add<Button>("", "infoButton_normal.png"));
    put(scene().add<SwitchButton>());
    const auto on = scene().add<SwitchButton>();
    on->setIsSelected(true);
    put(on);
    const auto field = scene().add<MyEditBox>(Size{200, 50}, "editBoxBack.png");
    field->setPlaceHolder("Your name");
    put(field);
    const auto slider = scene().add<Slider>();
    slider->setValue(60);
    REL::toScreen(H::Center, V::Bottom, slider, 0, 150);
    step();
    screenshot("widgets/buttons");
}

}  // namespace
}  // namespace morvask::test
