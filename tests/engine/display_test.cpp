/*
 * Gives the video drivers display names that should lead to no server and expects a windowed
 * Display to throw a readable error, while an offscreen one still opens.
 */
#include "engine/host/display.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "support/scoped_variable.h"

namespace morvask::test {
namespace {

TEST(DisplayTest, WithoutADisplayThePlayerIsToldSo) {
    const ScopedVariable display{"DISPLAY", ":9876"};
    const ScopedVariable wayland{"WAYLAND_DISPLAY", "nowhere-9876"};
    const ScopedVariable driver{"SDL_VIDEODRIVER", ""};
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    try {
        Display window{"Morvask", {64, 96}, Display::Mode::Window};
        // Reached only when nothing was thrown; ADD_FAILURE records that without ending the test,
        // so the offscreen check still runs.
        ADD_FAILURE() << "a window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("There is no display to show the game on ("));
    }
    // An offscreen one needs none.
    EXPECT_NO_THROW((Display{"Morvask", {64, 96}, Display::Mode::Offscreen}));
}

}  // namespace
}  // namespace morvask::test
