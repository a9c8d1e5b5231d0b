#pragma once

#include "engine/widgets/layout.h"
#include "rules/campaign/campaign_tables.h"
#include "screens/campaign/transient_icon.h"

namespace morvask {

/// A chapter buff's icon, gray until the buff has a level. A tap explains it.
class ChapterBuffItem : public TransientIcon {
public:
    explicit ChapterBuffItem(const ChapterBuffRow& buff);
};

/// A buff's present level, and what each of its levels needs and gives.
class ChapterBuffInfoTip : public Layout {
public:
    explicit ChapterBuffInfoTip(const ChapterBuffRow& buff);
};

}  // namespace morvask
