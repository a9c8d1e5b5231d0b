#pragma once

#include <functional>
#include <memory>

#include "base/event.h"
#include "engine/widgets/layout.h"

namespace morvask {

enum class HomeView { Base = 1, OutSide, World };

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
    /// The base declares the seconds of its entry zoom while it is made.
    virtual void setStartEffectTime(double seconds) = 0;

    /// The world view reports the cell at its centre.
    virtual void updateCoordinate(int x, int y) = 0;
    /// Does nothing before the world view has been shown.
    virtual void gotoWorldPosition(int x, int y) = 0;
    virtual void switchSmallMap() = 0;
};

/// The base or the outside area: a view of the screen's size that the player drags and zooms.
class HomeAreaView : public Layout {
public:
    using Layout::Layout;

    /// Whether fingers move it; taps work either way.
    virtual void setHomeBaseMoveEnable(bool able) = 0;
    /// Scrolls by design pixels, also while fingers may not.
    virtual void excutMove(Vec2 distance) = 0;
};

class HomeWorldView : public Layout {
public:
    using Layout::Layout;

    /// Centres the map on a cell.
    virtual void gotoPosition(int x, int y) = 0;
    /// What stands on a cell. Empty for a cell that is out of view or shows nothing.
    virtual Handle<Node> getMapNode(int x, int y) const = 0;
    /// Taps on cells work either way.
    virtual void setIsScrollable(bool isScrollable) = 0;
};

/// The top bar over the world view. It has its size; the home page places it.
class HomeWorldBar : public Layout {
public:
    using Layout::Layout;

    virtual void setCurrentPos(int x, int y) = 0;
};

/// How the home page makes the parts that other features provide. Each comes complete and without a parent, and
/// cleans up after itself when its last holder lets go.
struct HomeViewFactories {
    std::function<std::shared_ptr<HomeAreaView>()> base;
    std::function<std::shared_ptr<HomeAreaView>()> outSide;
    std::function<std::shared_ptr<HomeWorldView>()> world;
    std::function<std::shared_ptr<HomeWorldBar>()> worldBar;
};

}  // namespace morvask
