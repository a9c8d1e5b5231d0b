#pragma once

#include "engine/widgets/layout.h"
#include "protocol/buildings/buildings_info.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/resources/resource.h"

namespace morvask {

class ImageView;
class XMLLabel;

/// Something that a step needs, against what the player has at this moment.
struct Requirement {
    enum class Kind { Level, Resource, Count };

    /// `icon` is a full path, or empty; `name` is in the player's language.
    static Requirement level(std::string icon, std::string name, int needed, int held);
    static Requirement resource(const ResourceCost& cost);
    static Requirement aircraft(const SidCount& cost);
    static Requirement prop(const SidCount& cost);

    static std::vector<Requirement> resources(const ResourceCosts& costs);
    /// The resources for a building's next level, after the level that the command centre must have for it.
    static std::vector<Requirement> ofNextLevel(const protocol::BuildingInfo& building);

    Kind kind;
    std::string icon;
    std::string name;
    double needed;
    double held;
};

/// A table of requirements: what, how much is needed, how much is held, and a tick or a cross.
class ResView : public Layout {
public:
    static constexpr double kWidth = 550;
    static constexpr double kRowHeight = 60;

    /// The table is one row's height for each requirement, and one more for its header.
    explicit ResView(const std::vector<Requirement>& requirements);

    /// Shows new amounts for the same requirements.
    void refresh(const std::vector<Requirement>& requirements);

    /// The panel behind the table, for hosts that hide it.
    Handle<Node> needListBack;

private:
    struct Row {
        Handle<XMLLabel> needed;
        Handle<XMLLabel> held;
        Handle<ImageView> mark;
    };

    void addHeader();
    void addRow(const Requirement& requirement, double bottom);

    std::vector<Row> rows_;
};

}  // namespace morvask
