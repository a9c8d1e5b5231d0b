#pragma once

#include "screens/base/building/abstract_building.h"

/// The buildings that work on orders, and show what on.
namespace morvask {

class WorkingBuilding : public AbstractBuilding {
protected:
    using AbstractBuilding::AbstractBuilding;

    /// `icon` is as a rule table names it; the empty one takes the icon away.
    void showWorkIcon(const std::string& icon);
    bool isWorking() const { return !icon_.empty(); }

private:
    std::string icon_;
    Handle<Node> uiWorkIcon_;
};

/// A building that turns out aircraft. Of several orders it shows the lowest kind.
class AircraftBuilding : public WorkingBuilding {
protected:
    struct Lights {
        const char* levelUpFrame;
        Vec2 levelUpPlace;
        Vec2 productionPlace;
    };

    AircraftBuilding(int location, const Handle<Node>& image, const BuildingLook& look, const Lights& lights)
        : WorkingBuilding{location, image, look}, lights_{lights} {}

private:
    void decorate() override;
    void playFreeEff() override { release(uiLevelupEff_); }
    void playLevelUpingEff() override;
    void updateMakeState();

    Lights lights_;
    Handle<Node> uiLevelupEff_;
    Handle<Node> uiProdunctingEff_;
};

/// A hangar.
class BuildingPlane : public AircraftBuilding {
public:
    BuildingPlane(int location, const Handle<Node>& image);
};

/// The modify factory.
class BuildingMake : public AircraftBuilding {
public:
    BuildingMake(int location, const Handle<Node>& image);
};

/// The research centre. Its core spins during a research and during an upgrade.
class BuildingStudy : public WorkingBuilding {
public:
    BuildingStudy(int location, Handle<Node> image);

private:
    void decorate() override;
    void playFreeEff() override { updateCore(); }
    void playLevelUpingEff() override { updateCore(); }
    void updateStudyState();
    void updateCore();

    Handle<Node> uiCore_;
};

}  // namespace morvask
