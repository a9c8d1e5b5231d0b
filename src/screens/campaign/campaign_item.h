#pragma once

#include "engine/nodes/sprite.h"
#include "rules/campaign/campaign_tables.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// A chapter in the list of chapters, with its picture and its stars. A tap opens it.
class CampaignItem : public Layout {
public:
    explicit CampaignItem(const CampaignRow& chapter);

    void setData(const CampaignRow& chapter);

private:
    const CampaignRow* chapter_ = nullptr;
    Handle<Sprite> uiPicture_;
    Handle<XMLLabel> uiTitle_;
    Handle<Sprite> uiStar_;
    Handle<XMLLabel> uiStarCount_;
};

}  // namespace morvask
