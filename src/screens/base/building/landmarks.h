#pragma once

#include "screens/base/building/abstract_building.h"

/// The places of the base that are never built and have no level of their own.
namespace morvask {

class Label;

/// The arena. Its board names the first of the ladder, also while it is locked.
class BuildingFighting : public AbstractBuilding {
public:
    BuildingFighting(int location, Handle<Node> image);

private:
    void decorate() override;
    void updateFirstName();

    Handle<Label> uiFirstName_;
};

/// The aircraft laboratory, which flashes when it is hit.
class BuildingLaboratory : public AbstractBuilding {
public:
    BuildingLaboratory(int location, Handle<Node> image);

    bool checkTouch(Vec2 point) override;

private:
    Handle<Node> uiClickEff_;
};

/// The portal to the outside area.
class BuildingJumpToResource : public AbstractBuilding {
public:
    BuildingJumpToResource(int location, Handle<Node> image);

private:
    void decorate() override;
};

/// The alliance tower. Its badge shows the level of the player's alliance.
class BuildingRegion : public AbstractBuilding {
public:
    BuildingRegion(int location, Handle<Node> image);

private:
    void decorate() override;
    int shownLevel() const override;
};

/// The wish pool, which sparkles while the player can draw without paying.
class BuildingWish : public AbstractBuilding {
public:
    BuildingWish(int location, Handle<Node> image);

private:
    void decorate() override;
    void updateLottery();

    Handle<Node> uiHasEff_;
};

}  // namespace morvask
