#pragma once

#include <array>

#include "screens/base/building/abstract_building.h"

/// The buildings that show nothing but their level and whether it is being raised.
namespace morvask {

class BuildingCenter : public AbstractBuilding {
public:
    BuildingCenter(int location, Handle<Node> image);

private:
    void playFreeEff() override;
    void playLevelUpingEff() override;

    Handle<Node> uiFreeEff1_;
    Handle<Node> uiLevelupEff_;
};

/// The mint.
class BuildingMoney : public AbstractBuilding {
public:
    BuildingMoney(int location, Handle<Node> image);

private:
    void playFreeEff() override;
    void playLevelUpingEff() override;

    Handle<Node> uiFreeEff_;
    Handle<Node> uiLevelupEff_;
};

/// A storehouse.
class BuildingStore : public AbstractBuilding {
public:
    BuildingStore(int location, Handle<Node> image);

private:
    void playFreeEff() override;
    void playLevelUpingEff() override;

    std::array<Handle<Node>, 3> uiLevelupEffs_;
};

}  // namespace morvask
