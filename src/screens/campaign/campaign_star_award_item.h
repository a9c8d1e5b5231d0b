#pragma once

#include "engine/widgets/layout.h"
#include "rules/campaign/campaign_tables.h"

namespace morvask {

/// One of a chapter's three star boxes. It glows while its prize can be claimed, and is gray afterwards.
class CampaignStarAwardItem : public Layout {
public:
    static constexpr Size kSize{84, 116};

    /// `index` counts from 0.
    CampaignStarAwardItem(const CampaignRow& chapter, int index) : Layout{kSize}, chapter_{chapter}, index_{index} {}

    void refresh();

private:
    enum class State { BelowNeed, Claimable, Claimed };

    void init() override;
    State state() const;
    void onTap();
    void claim();
    const SidCount& prize() const { return chapter_.awardProps.at(index_); }

    const CampaignRow& chapter_;
    int index_;
};

}  // namespace morvask
