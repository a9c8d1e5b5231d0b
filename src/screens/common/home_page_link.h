#pragma once

#include "base/event.h"
#include "screens/common/home_views.h"

namespace morvask {

/// The home page as its views and other features see it. There is one from before its views are made until its scene
/// is cleaned up; `find` gives null at the login.
class HomePageLink : public Manager<HomePageLink> {
public:
    struct noticeMessage {
        /// After the switch.
        static constexpr Event<> switchBase{"switchBase"};
        static constexpr Event<> switchOutSide{"switchOutSide"};
        static constexpr Event<> switchWorld{"switchWorld"};
        /// A tapped building's window has had time to appear; takes the tap mask down.
        static constexpr Event<> openWindow{"openWindow"};
        /// With the cell at the centre of the world view.
        static constexpr Event<int, int> worldMoving{"worldMoving"};
        static constexpr Event<> showSmallMap{"showSmallMap"};
        /// The bottom bar has slid in: the base starts its entry zoom.
        static constexpr Event<> enterEffectMainStage{"enterEffectMainState"};
        /// The entry zoom has ended.
        static constexpr Event<> enterEffectComplete{"enterEffectComplete"};
    };

    virtual HomeView getSwitchView() const = 0;
    virtual void switchViewToBase() = 0;
    virtual void switchViewToOutSide() = 0;
    virtual void switchViewToWorld() = 0;

    /// Blocks all taps on the home page until `openWindow`.
    virtual void addOpenBldMask() = 0;
    /// Whether that block stands: a tapped building's window is on its way.
    virtual bool isOpeningBuilding() const = 0;
    /// The base declares the seconds of its entry zoom while it is made.
    virtual void setStartEffectTime(double seconds) = 0;

    /// The world view reports the cell at its centre.
    virtual void updateCoordinate(int x, int y) = 0;
    /// Does nothing before the world view has been shown.
    virtual void gotoWorldPosition(int x, int y) = 0;
    virtual void switchSmallMap() = 0;

    /// With the controls logged: logs where the buttons of the bars around the view stand, and where a tap reaches each
    /// building of the base when the base is in view, for a tool that plays the game from outside.
    virtual void logControls() const {}
};

}  // namespace morvask
