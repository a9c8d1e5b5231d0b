#pragma once

#include "protocol/buildings/buildings_info.h"
#include "screens/buildings/parts/duration_label.h"

namespace morvask {

/// A building's picture and name, how long its next level takes, and what it gives.
class BuildingHeader : public Layout {
public:
    /// `name` is markup. The description keeps `rightMargin` free.
    BuildingHeader(BuildingKind sid, const std::string& name, double rightMargin = 16);

    /// What the building gives at a level.
    void describe(int level);
    /// Of the step from a level to the next. `key` is the text around the time.
    void showDuration(std::string_view key, int level);

    Handle<Node> head;
    Handle<DurationLabel> duration;

private:
    BuildingKind sid_;
    Handle<XMLLabel> description_;
};

}  // namespace morvask
