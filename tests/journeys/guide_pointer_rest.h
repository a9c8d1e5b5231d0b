#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "screens/common/guide/bg_mgr.h"
#include "support/client_test.h"

namespace morvask::test {

/// Where a pointer stands as the player reads it: the control, the arrow's point and turn, and the tip.
struct PointerStand {
    Rect control;
    Vec2 arrow;
    double turn = 0;
    std::optional<Rect> tip;
};

inline std::optional<PointerStand> pointerStand() {
    const auto mask = BGMgr::get().getHollowMask();
    if (!mask || !mask->getParent() || !mask->followed() || !mask->arrowPlacing()) return std::nullopt;
    const auto [point, turn] = *mask->arrowPlacing();
    std::optional<Rect> tip;
    if (const auto shown = mask->floatTip()) tip = shown->getWorldBox();
    return PointerStand{mask->followed()->getWorldBox(), point, turn, tip};
}

/// Waits a frame at a time for the arrow to come to the control, then checks that it came to a control at rest among
/// neighbours that stay: a second on, the control, the arrow and its tip stand where they stood as it came. A pointer
/// placed while the control still moves, or before a list's rows have all come, is placed again once they rest, and
/// so fails here, however long a journey waits before it looks.
inline void expectPointerPlacedAtRest(ClientRig& rig, std::string_view what) {
    const auto mask = BGMgr::get().getHollowMask();
    ASSERT_TRUE(mask) << what;
    for (int frame = 0; frame < 10 * kFramesPerSecond && !mask->hasArrived(); ++frame) rig.step();
    ASSERT_TRUE(mask->hasArrived()) << what << ": the arrow never came to the control";
    const std::optional<PointerStand> came = pointerStand();
    ASSERT_TRUE(came) << what;
    rig.runFor(1);
    const std::optional<PointerStand> after = pointerStand();
    ASSERT_TRUE(after) << what << ": the pointer went";
    const auto near = [](const Rect& a, const Rect& b) {
        constexpr double kSlack = 0.5;
        return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack &&
               std::abs(a.width - b.width) <= kSlack && std::abs(a.height - b.height) <= kSlack;
    };
    const auto describe = [](const Rect& box) {
        return fmt::format("{:.0f} to {:.0f} by {:.0f} to {:.0f}", box.x, box.right(), box.y, box.top());
    };
    EXPECT_TRUE(near(came->control, after->control))
        << what << ": the control moved after the arrow had come to it, from " << describe(came->control) << " to "
        << describe(after->control);
    EXPECT_TRUE((came->arrow - after->arrow).length() <= 0.5 && came->turn == after->turn)
        << what << ": the arrow was placed again after it had come, from (" << came->arrow.x << ", " << came->arrow.y
        << ") turned " << came->turn << " to (" << after->arrow.x << ", " << after->arrow.y << ") turned "
        << after->turn;
    EXPECT_EQ(came->tip.has_value(), after->tip.has_value()) << what << ": the tip came or went after the arrow came";
    if (came->tip && after->tip) {
        EXPECT_TRUE(near(*came->tip, *after->tip)) << what << ": the tip moved after the arrow had come, from "
                                                   << describe(*came->tip) << " to " << describe(*after->tip);
    }
}

}  // namespace morvask::test
