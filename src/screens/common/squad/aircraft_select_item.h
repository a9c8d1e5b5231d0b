#pragma once

#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The picker's card for one aircraft kind.
class AircraftSelectItem : public Layout {
public:
    static constexpr Size kSize{200, 248};

    explicit AircraftSelectItem(int sid);

    int getSid() const { return sid_; }

    /// The aircraft that stay free.
    void setCount(std::int64_t count) { uiCount_->setString(count); }
    /// The aircraft that are chosen, with their power. Only a selected card shows them.
    void setChosenCount(int count);
    void setIsSelected(bool isSelected);

private:
    int sid_;
    Handle<ImageView> uiBack_;
    Handle<XMLLabel> uiCount_;
    Handle<XMLLabel> uiChosenCount_;
    Handle<XMLLabel> uiFight_;
};

}  // namespace morvask
