/*
 * Opens pop-ups, masks, an input box and touch sparkles on a stage, with simulated taps and time,
 * and checks what the player sees and what the caller hears. A coloured backdrop lies beneath
 * them, so tapsBeneath tells whether a touch was blocked or let through, while results collects
 * the reported answers. Handles turn false once their pop-up is gone, which is how closing is
 * observed. Opening and closing take time, so the cases run the clock on before they look at the
 * outcome.
 */
#include "engine/audio/audio_engine.h"
#include "engine/nodes/scale9_sprite.h"
#include "services/language.h"
#include "support/pixels.h"
#include "support/stage.h"
#include "ui/hollow_mask.h"
#include "ui/input_box.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/waiting_message_text.h"
#include "ui/res/sound_res.h"
#include "ui/text/xml_text_area.h"
#include "ui/touch_eff_layer.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kCentre{320, 480};
constexpr Vec2 kBeside{10, 10};
constexpr Color kBackdrop{60, 120, 180};

/// A backdrop counts the taps that get through to it.
class PopUpTest : public StageTest {
protected:
    PopUpTest() {
        backdrop = scene().add<Layout>(visibleSize());
        backdrop->setBackGroundColor(kBackdrop);
        backdrop->onClick(this, [this] { ++tapsBeneath; });
    }

    // Answers are appended, so a pop-up that answered twice would show up as an extra entry.
    Callback<AlterFlag> record() {
        return {this, [this](AlterFlag flag) { results.push_back(flag); }};
    }
    void finishEffects() { runFor(0.5); }

    Handle<Layout> backdrop;
    int tapsBeneath = 0;
    std::vector<AlterFlag> results;
};

TEST_F(PopUpTest, OnlyTheConfirmButtonAnswersOk) {
    const std::pair<Target, AlterFlag> cases[] = {
        {"uiConfirmButton", FLAG_OK}, {"uiCancelButton", FLAG_NO}, {"uiCloseButton", FLAG_NO}, {kBeside, FLAG_NO}};
    for (const auto& [target, answer] : cases) {
        results.clear();
        const auto alert =
            MUIAlter::show({.info = "Spend <img src='diamond.png' width=32 height=32/>120 to finish now?",
                            .flag = AlterButtons::CancelAndConfirm,
                            .isShowCloseButton = true,
                            .callback = record()});
        EXPECT_EQ(AudioEngine::get().getLastEffect(), SoundRes::SND_TIP_POP);
        finishEffects();
        EXPECT_EQ(alert->getContent()->getParent()->getContentSize(), Size(544, 294));
        if (answer == FLAG_OK) screenshot("popup_question");
        tap(target);
        // The alert is gone before its answer arrives: the handle is empty here while results is
        // still empty, and the callback comes in the time that follows. A callback must not count
        // on the alert.
        runUntil("the alert to close", [&] { return !alert; });
        EXPECT_TRUE(results.empty());
        finishEffects();
        EXPECT_THAT(results, ElementsAre(answer));
    }
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(PopUpTest, CloseRules) {
    using enum CloseMethod;
    const struct {
        CloseMethod rule;
        bool onBody;
        bool beside;
    } cases[] = {{Any, true, true},
                 {Content, true, false},
                 {Outside, false, true},
                 {Buttons, false, false},
                 {None, false, false}};
    for (const auto& [rule, onBody, beside] : cases) {
        for (const auto& [point, closes] : {std::pair{kCentre, onBody}, std::pair{kBeside, beside}}) {
            tapsBeneath = 0;
            const auto popUp = MUIAlter_noTitle::show({.info = "Text", .triggerCloseMethod = rule});
            finishEffects();
            tap(point);
            finishEffects();
            EXPECT_EQ(!popUp, closes) << static_cast<int>(rule) << " at " << point.x;
            // Under None the pop-up takes no touches, so even a tap on its body reaches the
            // backdrop. Under Buttons the tap closes nothing, yet it is still blocked.
            EXPECT_EQ(tapsBeneath, rule == None ? 1 : 0);
            // A pop-up that its rule kept open would otherwise stay and meet the taps of the next
            // round.
            if (popUp) popUp->removeFromParent();
        }
    }
}

TEST_F(PopUpTest, LeavesWithItsParentAndAnswersOnce) {
    const auto parent = make<Node>();
    bool closeEffectStarted = false;
    const auto popUp = MUIAlter_custom::show({.info = make<Layout>(Size{100, 100}),
                                              .callback = record(),
                                              .beforeCloseCallback = {this, [&] { closeEffectStarted = true; }}},
                                             parent);
    EXPECT_EQ(AudioEngine::get().getLastEffect(), "");
    // The node outlives detach and enters the scene twice. The first leaving ends the pop-up with
    // FLAG_NO, and the second must add no answer.
    for (int visit = 0; visit < 2; ++visit) {
        scene().addChild(parent);
        finishEffects();
        parent->detach();
        finishEffects();
    }
    EXPECT_THAT(results, ElementsAre(FLAG_NO));
    EXPECT_FALSE(popUp);
    EXPECT_FALSE(closeEffectStarted);
}

TEST_F(PopUpTest, ContentClosesItsPopUpWithOrWithoutTheCallback) {
    for (const bool isNotCallback : {true, false}) {
        const auto panel = make<Scale9Sprite>("panelBack.png");
        panel->setContentSize({400, 300});
        const auto popUp = MUIAlter_custom::show({.info = panel, .callback = record()});
        finishEffects();
        EXPECT_EQ(panel->getWorldBox(), Rect(120, 330, 400, 300));
        if (isNotCallback) screenshot("popup_custom");
        AbstractAlter::hideAround(*panel, isNotCallback);
        finishEffects();
        EXPECT_FALSE(popUp);
        // results is not cleared between the rounds. The silent one runs first and adds nothing,
        // so the second must find exactly one answer.
        EXPECT_EQ(results.size(), isNotCallback ? 0U : 1U);
    }
}

TEST_F(PopUpTest, WhatIsLargerThanTheScreenScrolls) {
    std::string text;
    for (int line = 1; line <= 60; ++line) text += fmt::format("Announcement, line {}\n", line);
    const auto alert = MUIAlter::show({.info = text, .triggerCloseMethod = CloseMethod::Any, .callback = record()});
    finishEffects();
    // The rule is Any, so a drag taken for a tap would close the alert. It must leave the confirm
    // button there to be found and tapped.
    drag(kCentre, {0, 200});
    screenshot("popup_long_text");
    EXPECT_GT(find("uiConfirmButton")->getWorldBox().centre().y, 0);
    tap("uiConfirmButton");
    finishEffects();
    EXPECT_THAT(results, ElementsAre(FLAG_OK));

    const auto wide = MUIAlter_custom::show({.info = make<Layout>(Size{900, 200})});
    // The content sits in a scrolling view: 900 is cut to 640, the height of 200 is kept, and the
    // rest is reached sideways.
    EXPECT_EQ(wide->getContent()->getContentSize(), Size(640, 200));
    EXPECT_EQ(dynamic_cast<ScrollView&>(*wide->getContent()).getDirection(), ScrollDirection::Horizontal);
}

TEST_F(PopUpTest, ToastsCloseByTimeByTouchOrByTheProgram) {
    // showSecond decides the end: with its default the toast goes by itself, -1 keeps it standing
    // through time and touches, and 0 waits for a touch.
    const auto timed = MUIAlter_singleLine::show({.info = "Not enough gold", .callback = record()});
    const auto lasting = MUIAlter_singleLine::show({.info = "资源不足", .showSecond = -1, .offsetY = 200});
    finishEffects();
    screenshot("popup_toasts");
    tap(kCentre);
    EXPECT_EQ(tapsBeneath, 1);
    runFor(0.6);
    EXPECT_TRUE(timed);
    runFor(0.3);
    EXPECT_EQ(results.size(), 1U);

    const auto waiting = MUIAlter_singleLine::show({.info = "Tap to go on", .showSecond = 0});
    runFor(3);
    tap(kBeside);
    finishEffects();
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(lasting);
    // Still the one tap from before: the touch that closed the waiting toast was blocked, which
    // also shows that the toast had stood for its 3 s.
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(PopUpTest, AnUntitledPanel) {
    const auto popUp =
        MUIAlter_noTitle::show({.info = "Squadrons on a march cannot defend the base.", .isShowCloseButton = true});
    finishEffects();
    screenshot("popup_no_title");
    EXPECT_EQ(popUp->getContent()->getParent()->getContentSize(), Size(544, 333));
}

TEST_F(PopUpTest, TheWaitingMaskBlocksWhileUnseenAndSpinsAtOneRateEachTime) {
    const auto mask = make<CommunicationWaitingMask>();
    mask->setOpacity(0);
    scene().addChild(mask);
    tap(kBeside);
    expectPixels({{kBeside, kBackdrop}, {kCentre, kBackdrop}});
    EXPECT_EQ(tapsBeneath, 0);

    // Entering the scene a second time must not start a second spin on top of the first. One spin
    // turns 200 degrees in 0.8 s, two would turn 400.
    mask->detach();
    mask->setOpacity(255);
    scene().addChild(mask);
    const Node& light = *mask->getChildren().back();
    const double before = light.getRotation();
    runFor(0.8);
    EXPECT_NEAR(light.getRotation() - before, 200, 10);
    // The backdrop dimmed to 45 percent: 60, 120 and 180 become 27, 54 and 81.
    expectPixels({{kBeside, {27, 54, 81}}});
    screenshot("waiting_mask");
}

TEST_F(PopUpTest, TheWaitingTextBlocksAndReportsItsEndEitherWay) {
    int closed = 0;
    const Callback<> count{this, [&] { ++closed; }};
    const auto box = WaitingMessageText::show(Language::get("ug15"), count);
    finishEffects();
    screenshot("waiting_text");
    tap(kBeside);
    EXPECT_EQ(tapsBeneath, 0);
    box->hide();
    runFor(0.5);
    EXPECT_EQ(closed, 0);
    runFor(0.15);
    EXPECT_EQ(closed, 1);

    WaitingMessageText::show("Wait", count);
    // Without a hide the box goes with its scene, and the callback must still come, or a caller
    // would wait for it in vain.
    Director::get().replaceScene(make<Scene>());
    step();
    EXPECT_EQ(closed, 2);
}

TEST_F(PopUpTest, AFieldsMaskTakesTheTouchThatEndsTheEditing) {
    const auto field = scene().add<InputBox>();
    field->setPosition(kCentre);
    field->setIsShowMask(true);
    fillIn(field, "Falcon 猎鹰");
    screenshot("input_box");
    tap(kBeside);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_FALSE(log.contains("Falcon"));

    // The field goes while it is being edited. Its mask must go too, or it would block the last
    // tap.
    tap(field);
    field->removeFromParent();
    step();
    tap(kBeside);
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(PopUpTest, AHollowMaskIsOpenToEyeAndFingerInItsHolesOnly) {
    const auto mask = scene().add<HollowMask>();
    tap(kCentre);
    // The first area has two points and encloses nothing, so (5, 5) stays blocked. The square and
    // the triangle overlap, and (170, 170), inside both, must stay open rather than cancel out.
    // The long side of the triangle is x + y = 450: (250, 160) with 410 is inside, (250, 250) with
    // 500 is dimmed.
    mask->setHollowAreas(
        {{{0, 0}, {9, 9}}, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}, {{150, 150}, {150, 300}, {300, 150}}});
    constexpr Color kDimmed{41, 82, 124};
    expectPixels({{{110, 110}, kBackdrop}, {{170, 170}, kBackdrop}, {{250, 160}, kBackdrop}, {{250, 250}, kDimmed}});
    screenshot("hollow_mask");
    // A hole includes its edges at the lower x and y and excludes those at the upper: for the
    // square, (100, 120) and (120, 100) pass while (200, 120) and (120, 200) are blocked.
    for (const Vec2 point : {Vec2{200, 120}, Vec2{120, 200}, Vec2{5, 5}}) tap(point);
    EXPECT_EQ(tapsBeneath, 0);
    for (const Vec2 point : {Vec2{100, 120}, Vec2{120, 100}, Vec2{170, 170}}) tap(point);
    EXPECT_EQ(tapsBeneath, 3);
}

TEST_F(PopUpTest, SparklesLetTheTouchThroughAndGo) {
    const auto layer = scene().add<TouchEffLayer>();
    tap(kCentre);
    EXPECT_EQ(tapsBeneath, 1);
    EXPECT_EQ(layer->getChildren().size(), 2U);
    runFor(0.3);
    screenshot("touch_sparkle");
    runFor(0.8);
    EXPECT_TRUE(layer->getChildren().empty());
}

}  // namespace
}  // namespace morvask::test
