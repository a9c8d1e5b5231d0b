#pragma once

#include <optional>
#include <vector>

#include "screens/base/home_page_base_simulate_scroll.h"
#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"

namespace morvask {

/// What the base and the outside area share: it turns the fingers that no widget took into drags, pinches and taps.
class GestureView : public HomeAreaView, public GestureTarget {
public:
    void setHomeBaseMoveEnable(bool able) override { moveEable_ = able; }

    void touchesBegan(std::span<const Touch> touches) override;
    void touchesMoved(std::span<const Touch> touches) override;
    void touchesEnded(std::span<const Touch> touches) override;
    void touchesCancelled(std::span<const Touch> touches) override;

protected:
    struct Feel {
        /// One move of more than this, along either axis, makes a drag of a tap.
        double tapTolerance = 0;
        bool glides = false;
    };

    explicit GestureView(Feel feel);

    /// What the fingers move.
    virtual HomePageBaseSimulateScroll& scroll() = 0;
    /// One zoom step that keeps the content point `pinned` under the screen point `centre`.
    virtual void excutScale(double delta, Vec2 pinned, Vec2 centre) = 0;
    /// A tap, at a screen point.
    virtual void onTouchEvent(Vec2 point) = 0;

    void leftScene() override;

private:
    struct PinchCentre {
        Vec2 onScreen;
        Vec2 inContent;
    };

    void drag(const Touch& touch);
    void pinch();
    /// True when that was the last finger.
    bool letGo(std::span<const Touch> touches);
    void fingersChanged();
    double squaredSpread() const;

    Feel feel_;
    bool moveEable_ = false;
    /// In the order they went down.
    std::vector<Touch> recordedTouchs_;
    bool isTap_ = false;
    /// The squared distance of the two fingers at the last zoom step.
    double pinchDistance_ = 0;
    std::optional<PinchCentre> midPoint_;
};

}  // namespace morvask
