#pragma once

#include "screens/buildings/construction/building_site.h"
#include "screens/buildings/parts/building_header.h"
#include "screens/buildings/parts/folding_row.h"

namespace morvask {

/// One kind of plant for an empty plot: what it gives at level 1 and, unfolded, what it costs.
class ResourceOpenList : public FoldingRow {
public:
    /// `index` counts the rows from 0.
    ResourceOpenList(ListView& list, int index, BuildingSite site, Callback<> onBuilt)
        : FoldingRow{list}, list_{&list}, index_{index}, site_{site}, onBuilt_{std::move(onBuilt)} {}

private:
    void init() override;
    NodePtr makePanel() override;
    void onButtonTapped() override;
    void showDuration() { header_->showDuration("uc172", 0); }

    Handle<ListView> list_;
    int index_;
    BuildingSite site_;
    Callback<> onBuilt_;
    Handle<BuildingHeader> header_;
};

}  // namespace morvask
