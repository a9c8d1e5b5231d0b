#pragma once

#include <string>

#include "engine/scene/node.h"

namespace morvask {

class XMLLabel;

/// A building's name on a plate, centred on the node, with a level badge on its left. While the player has names
/// switched off the plate is faded out and the badge stands in its place.
class BuildingNameBox : public Node {
public:
    explicit BuildingNameBox(const std::string& name);

    /// There is no badge at level 0.
    void setBuildingLv(int level);

private:
    void updateNameShowState();
    Vec2 badgePlace() const;

    Handle<Node> uiNameContainer_;
    Handle<Node> uiNameBack_;
    Handle<Node> uiNameBBorder_;
    Handle<Node> uiLvContainer_;
    Handle<XMLLabel> uiLv_;
    bool nameIsHided_ = false;
};

}  // namespace morvask
