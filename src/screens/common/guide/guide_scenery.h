#pragma once

#include "base/geometry.h"
#include "base/singleton.h"

namespace morvask {

/// The home page's views as the guide moves them. The home page implements it; a view that does not exist stays put.
class GuideScenery : public Singleton<GuideScenery> {
public:
    virtual ~GuideScenery() = default;

    /// Whether the player can scroll the base, the outside area and the buttons of the bottom bar.
    virtual void setHomeBaseMoveEable(bool able) = 0;
    virtual void setOutSideMoveEable(bool able) = 0;
    virtual void setBottomBarMoveEable(bool able) = 0;
    /// Both scroll by a distance on the screen, within their limits.
    virtual void setHomeBaseMove(Vec2 delta) = 0;
    virtual void setHomeOutSideMove(Vec2 delta) = 0;
};

}  // namespace morvask
