#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/nodes/sprite.h"

namespace morvask {

class BuildingLvUpProgressBar;
class BuildingNameBox;

/// Where a building's labels stand, as points in its picture, and where it can be tapped.
struct BuildingLook {
    const char* nameKey;
    Vec2 namePlace;
    Vec2 stateIconPosition{100, 100};
    /// None for a place that has no building to construct.
    std::optional<Vec2> barPlace;
    /// From the picture's centre.
    std::span<const Vec2> touchHitArea;
};

/// What lies over one building's picture and follows the city: the lock, the tag of an empty site, the name and level,
/// the bar of a running upgrade, and the building's own effects. Add it to that picture, whose coordinates it shares.
class AbstractBuilding : public Node {
public:
    enum State { BUILD_STATE_LOCKED, BUILD_STATE_UNLOCK, BUILD_STATE_BUILDED, BUILD_STATE_LEVELUPING };

    int getLocation() const { return loc_; }
    const Handle<Node>& getImage() const { return image_; }
    /// Whether a tap at this screen point hits the building, whatever its state.
    virtual bool checkTouch(Vec2 point);
    /// The same, without what a tap sets off.
    bool hits(Vec2 point) const;
    /// Screen points inside the hit area, its middle first, then halfway from there to each corner.
    std::vector<Vec2> tapPoints() const;
    /// The screen box around the hit area, which follows the outline of the building as drawn.
    Rect shapeBox() const;

protected:
    static constexpr int kEffectOrder = 1;
    static constexpr int kStateOrder = 9;

    /// `look` outlives the view.
    AbstractBuilding(int location, Handle<Node> image, const BuildingLook& look);

    /// Adds the view's own parts and listeners, before the first state is decided.
    virtual void decorate() {}
    /// On entering the built state, and whenever an order ends.
    virtual void playFreeEff() {}
    /// Once for each order.
    virtual void playLevelUpingEff() {}
    /// What the badge shows; 0 for no badge.
    virtual int shownLevel() const;

    void updateOpenState();
    bool isLevelUping() const { return state_ == BUILD_STATE_LEVELUPING; }
    const BuildingLook& look() const { return look_; }

    /// Adds an effect, which may be missing.
    Handle<Sprite> place(std::shared_ptr<Sprite> effect, Vec2 position, Blend blend = Blend::Normal);
    static void release(const Handle<Node>& part);
    /// One flash: in, hold, out, pause.
    static Action flash();
    static std::shared_ptr<Sprite> flashing(const std::string& frame);

private:
    void init() final;
    void switchState(State state);
    void createStateIcon();
    void updateBuildLv(bool isOpen);
    void updateBuildProgress();

    int loc_;
    Handle<Node> image_;
    const BuildingLook& look_;
    std::optional<State> state_;
    Handle<Node> uiStateIcon_;
    Handle<BuildingNameBox> uiBuildingName_;
    Handle<BuildingLvUpProgressBar> uiBuildingLvUpProgressBar_;
};

}  // namespace morvask
