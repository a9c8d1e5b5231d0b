#pragma once

#include <string_view>

#include "screens/base/gesture_view.h"

namespace morvask {

class AbstractBuilding;
class HomeHalo;
class HomeHaloTwo;
class AircraftLocsContainerExtend;

/// The player's base: the island with its buildings, and behind it the far shore, which moves more slowly.
///
/// It starts zoomed in and takes no drags until it has played its entry zoom. As it lives as long as the home page,
/// shown or not, it is also what tells the player of a request that has timed out.
class HomePageBase : public GestureView {
public:
    HomePageBase();

    void excutMove(Vec2 distance) override;

private:
    void init() override;
    void onEnter() override;
    HomePageBaseSimulateScroll& scroll() override { return *middleScroll_; }
    void excutScale(double delta, Vec2 pinned, Vec2 centre) override;
    void onTouchEvent(Vec2 point) override;
    void logPlaces() const override { logBuildings(); }

    void createSimulateScroll();
    void initBuildingObject();
    template <class View>
    void addBuilding(int location, std::string_view imageName);
    void initHaloEff();
    void initScrollState();

    /// Brings the far shore and the light rays in line with the island.
    void followMiddleLayer();
    void enterEffect();
    void enterEffectStep();
    void netTimeoutHandler();
    void netAnswerUnreadableHandler();
    /// Tells the player, in the text of that key, that a reply has not come or could not be read; closed while the
    /// guide runs, the alert goes back to the login, and the guide goes on from what the server holds.
    void alertOfLostReply(std::string_view text);
    /// A screen point where a tap reaches the building, past the bars and the buildings in front; none when there is
    /// no such point in sight.
    std::optional<Vec2> tapPointOf(const AbstractBuilding& building) const;
    /// For the log, by which a hand can be steered from outside: where each building can be tapped now.
    void logBuildings() const;

    std::optional<HomePageBaseSimulateScroll> middleScroll_;
    std::optional<HomePageBaseSimulateScroll> backScroll_;
    /// Where two can be hit, the earlier takes the tap.
    std::vector<Handle<AbstractBuilding>> buildings_;
    Handle<AircraftLocsContainerExtend> homePlaneObject_;
    Handle<HomeHalo> halo_;
    Handle<HomeHaloTwo> haloTwo_;
    ActionId entryZoom_{};
};

}  // namespace morvask
