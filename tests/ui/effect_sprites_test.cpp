/*
 * Plays sprite effects on a stage whose time moves only through runFor, and checks them by what is
 * on show: the current frame, the visibility and the position. A test hands the new sprite to the
 * scene and keeps a Handle, which turns false once the sprite is gone; that is how removal is
 * seen. The frames and playing times come from the loaded animations, so the waits are worked out
 * from the play length and the gap after it.
 */
#include "ui/effect_sprites.h"

#include <set>

#include "engine/render/animation.h"
#include "support/stage.h"
#include "ui/res/res_loader.h"

namespace morvask::test {
namespace {

constexpr double kFrame = 1.0 / 60;
/// Ten frames of 0.06 s.
constexpr const char* kShine = "smoothEffect";

class EffectSpritesTest : public StageTest {
protected:
    static double durationOf(const std::string& name) { return ResLoader::get().getAnimation(name)->getDuration(); }

    Handle<Sprite> show(std::shared_ptr<Sprite> sprite) { return scene().addChild(std::move(sprite)); }

    /// The longest time in which the sprite stayed hidden.
    double longestGap(const Handle<Sprite>& sprite, double seconds) {
        // Adds up the hidden steps in a row and starts from 0 at each visible one, so the result
        // is in whole frames. The time given must hold one full gap: with a play of 0.6 s and a
        // gap of 1 s, 4 s is enough wherever the play began.
        double longest = 0;
        double hidden = 0;
        for (double t = 0; t < seconds; t += kFrame) {
            runFor(kFrame);
            hidden = sprite->isVisible() ? 0 : hidden + kFrame;
            longest = std::max(longest, hidden);
        }
        return longest;
    }

    static std::size_t framesShown(const std::vector<Handle<Sprite>>& sprites) {
        std::set<const void*> frames;
        // Frames are compared by address, so copies count as in step only while they share the
        // same frame objects.
        for (const auto& sprite : sprites) frames.insert(sprite->getSpriteFrame().get());
        return frames.size();
    }
};

TEST_F(EffectSpritesTest, AMissingAnimationGivesNothing) {
    log.expectError("ResErr");
    EXPECT_FALSE(Effects::getEff("noSuchEff"));
    EXPECT_FALSE(Effects::getEff("noSuchEff", 1));
    EXPECT_FALSE(Effects::getEffWithOutRandom("noSuchEff"));
    EXPECT_FALSE(Effects::getEffWithDelete("noSuchEff", 1));
}

TEST_F(EffectSpritesTest, CopiesMadeTogetherPlayOutOfStepUnlessAskedNotTo) {
    std::vector<Handle<Sprite>> random;
    std::vector<Handle<Sprite>> exact;
    for (int i = 0; i < 10; ++i) {
        random.push_back(show(Effects::getEff(kShine)));
        exact.push_back(show(Effects::getEffWithOutRandom(kShine)));
    }
    // The looks fall at 0.25, 0.5 and 0.75 s, the last one in the second play of 0.6 s, so the
    // copies must keep their steps across the loop.
    for (int i = 0; i < 3; ++i) {
        runFor(0.25);
        EXPECT_GT(framesShown(random), 1);
        EXPECT_EQ(framesShown(exact), 1);
    }
}

TEST_F(EffectSpritesTest, AGappedEffectHidesBetweenPlaysAndStartsEachAgainAtItsFirstFrame) {
    const double play = durationOf(kShine);
    const auto sprite = show(Effects::getEffWithOutRandom(kShine, 3));
    const FramePtr first = sprite->getSpriteFrame();
    runFor(play / 2);
    EXPECT_TRUE(sprite->isVisible());
    runFor(play / 2 + 0.1);
    EXPECT_FALSE(sprite->isVisible());
    // The gap runs from 0.6 to 3.6 s and this wait ends one step later, well inside the 0.06 s of
    // the first frame.
    runFor(3 - 0.1 + kFrame);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getSpriteFrame(), first);
}

TEST_F(EffectSpritesTest, AJitteredEffectKeepsItsGap) {
    const auto sprite = show(Effects::getEff(kShine, 1));
    EXPECT_NEAR(longestGap(sprite, 4), 1, 2 * kFrame);
}

TEST_F(EffectSpritesTest, ACountedEffectRemovesItselfAfterItsLastPlay) {
    const double play = durationOf("upGradeEff");
    for (const int times : {1, 2}) {
        const auto sprite = show(Effects::getEffWithDelete("upGradeEff", times));
        // The margin of 0.1 s on either side of the last play's end leaves room for whole frames.
        runFor(play * times - 0.1);
        EXPECT_TRUE(sprite) << times;
        runFor(0.2);
        EXPECT_FALSE(sprite) << times;
    }
}

TEST_F(EffectSpritesTest, AKindIsPlacedFromItsTargetsCentre) {
    const auto target = scene().add<Layout>(Size{100, 60});
    const auto shine = Effects::addEffect(target, Effects::Kind::Smooth);
    EXPECT_EQ(shine->getParent(), target.get());
    // The centre is (50, 30): Smooth sits 3 below it, Oil 14 to its left and 24 above.
    EXPECT_EQ(shine->getPosition(), Vec2(50, 27));
    EXPECT_DOUBLE_EQ(shine->getScaleX(), 0.95);
    EXPECT_EQ(Effects::addEffect(target, Effects::Kind::Oil)->getPosition(), Vec2(36, 54));
}

TEST_F(EffectSpritesTest, TheSkillHintWaitsLongerWhenItMustStayInStep) {
    const auto target = scene().add<Layout>(Size{100, 60});
    for (const auto& [withoutRandom, gap] : {std::pair{true, 2.0}, {false, 1.0}}) {
        const auto hint = Effects::addEffect(target, Effects::Kind::Button6Tip, withoutRandom);
        EXPECT_EQ(hint->getPosition(), Vec2(48, 40));
        EXPECT_NEAR(longestGap(hint, 5), gap, 2 * kFrame) << withoutRandom;
        hint->removeFromParent();
    }
}

}  // namespace
}  // namespace morvask::test
