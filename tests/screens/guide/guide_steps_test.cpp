/*
 * Starts the guide at each position, including one before the first step and one after the last,
 * and checks that it runs only where a step can be made.
 */
#include "screens/guide/guide_steps.h"

#include "support/screen_test.h"

namespace morvask::test {
namespace {

using GuideSteps = ScreenTest;

TEST_F(GuideSteps, TheGuideRunsOnlyAtAPositionThatHasItsStepAndOnlyTheNameCannotBeSkipped) {
    const std::vector<BGMgr::Step> steps = guideSteps();
    ASSERT_EQ(std::ssize(steps), kGuideStepCount);
    for (int position = 0; position <= kGuideStepCount + 1; ++position) {
        // The range is tested first, so position 0 never reads steps[-1].
        const bool isStep = position >= 1 && position <= kGuideStepCount && steps[position - 1].make;
        guideMgr.emplace(steps);
        guideMgr->init(position);
        EXPECT_EQ(guide::isRunning(), isStep) << position;
        if (isStep) {
            EXPECT_EQ(steps[position - 1].isNotAllowSkip, position == 14) << position;
        }
    }
}

}  // namespace
}  // namespace morvask::test
