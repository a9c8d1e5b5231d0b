#pragma once

#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "protocol/world/node_info.h"
#include "screens/world/world_places.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// What stands on one cell of the map, anchored at its centre. The grid reuses a view for cell after cell.
class MapNode : public Node {
public:
    MapNode();

    void setData(const protocol::NodeInfo& data);
    const protocol::NodeInfo& getData() const { return data_; }
    /// Drops what must not show on the next cell.
    virtual void reset() {}

protected:
    virtual void updateView() {}

private:
    protocol::NodeInfo data_;
};

/// A city: its look, its owner's name, an alliance mark and the shield.
class MapNodeCity : public MapNode {
public:
    void reset() override { showProtection(false); }

protected:
    MapNodeCity(const std::string& plate, const CssStyle& nameStyle);

    /// A neutral city has no mark.
    virtual world::Relation relation() const = 0;
    void updateAllianceIcon();

private:
    void updateView() override;
    void showProtection(bool isShown);

    Handle<Sprite> uiIcon_;
    Handle<Scale9Sprite> uiNameBack_;
    Handle<XMLLabel> uiName_;
    Handle<Sprite> allianceIcon_;
    Handle<Sprite> uiProtection_;
};

/// Another player's city.
class MapNodePlayer : public MapNodeCity {
public:
    MapNodePlayer() : MapNodeCity{"nameBack2.png", CssStyles::default20} {}

private:
    void init() override;
    world::Relation relation() const override;
};

/// The player's own city.
class MapNodeSelf : public MapNodeCity {
public:
    MapNodeSelf() : MapNodeCity{"nameBack.png", CssStyles::worldMapSelfName} {}

private:
    void init() override;
    world::Relation relation() const override { return world::Relation::Own; }
};

/// A resource point with its level.
class MapNodeResLoc : public MapNode {
public:
    /// Whether one of the player's marches collects here.
    void updateOccupationIcon(bool isOccupation) { uiOccupationIcon_->setVisible(isOccupation); }
    void reset() override { updateOccupationIcon(false); }

private:
    void init() override;
    void updateView() override;

    Handle<Sprite> uiIcon_;
    Handle<Sprite> uiOccupationIcon_;
    Handle<XMLLabel> uiLv_;
};

/// The shade on a cell beyond the world's edge.
class MapNodeBorder : public MapNode {
    void init() override;
};

}  // namespace morvask
