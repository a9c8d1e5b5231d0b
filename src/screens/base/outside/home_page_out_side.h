#pragma once

#include "screens/base/gesture_view.h"

namespace morvask {

class OutSideSlot;
class SecretaryBubble;

/// The outside area: the plots of the resource plants, the portal back to the base, and a secretary who counts the
/// empty plots. It is made anew for each visit, and its sheet is in memory only meanwhile.
class HomePageOutSide : public GestureView {
public:
    HomePageOutSide();

    void excutMove(Vec2 distance) override { scroll_->addScrollPosition(distance); }
    void logPlaces() const override { logPlotsNow(); }

private:
    void init() override;
    void onEnter() override;
    void cleanUp() override;
    HomePageBaseSimulateScroll& scroll() override { return *scroll_; }
    void excutScale(double delta, Vec2 pinned, Vec2 centre) override { scroll_->zoomAbout(delta, pinned, centre); }
    void onTouchEvent(Vec2 point) override;

    void createSimulateScroll();
    void initWater();
    void initBuilding();
    void refreshSecret();
    /// With the controls logged: where a tap reaches the portal and each plot, once the home page takes taps.
    void logPlots();
    void logPlotsNow() const;
    /// Offers the plants for an empty plot, a titanium plot first.
    void autoOpen() const;

    std::optional<HomePageBaseSimulateScroll> scroll_;
    Handle<Node> center_;
    /// By location. Where two overlap, the earlier takes the tap.
    std::vector<Handle<OutSideSlot>> bldBottom_;
    Handle<SecretaryBubble> secret_;
};

}  // namespace morvask
