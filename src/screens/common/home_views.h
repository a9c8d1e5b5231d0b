#pragma once

#include <functional>
#include <memory>

#include "engine/widgets/layout.h"

/// The parts of the home page that other features provide.
namespace morvask {

enum class HomeView { Base = 1, OutSide, World };

/// The base or the outside area: a view of the screen's size that the player drags and zooms.
class HomeAreaView : public Layout {
public:
    using Layout::Layout;

    /// Whether fingers move it; taps work either way.
    virtual void setHomeBaseMoveEnable(bool able) = 0;
    /// Scrolls by design pixels, also while fingers may not.
    virtual void excutMove(Vec2 distance) = 0;
    /// With the controls logged: where a tap reaches each of its buildings now.
    virtual void logPlaces() const {}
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
    /// With the controls logged: where a tap reaches each kind of cell now.
    virtual void logPlaces() const {}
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
    /// Readies, once the home page's entry has ended and while the player looks at it, what the windows that a first
    /// tap opens most would otherwise do in their first frame. Optional.
    std::function<void()> prepareWindows;
};

}  // namespace morvask
