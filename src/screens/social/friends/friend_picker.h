#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class ListView;
class MUIAlter;

/// Picks a friend's name in a pop-up and hands it on as the social model's pick event; it sends nothing.
class FriendLsitView : public Layout {
public:
    static constexpr Size kSize{520, 560};

    /// Shows the friends of this moment.
    static void open();

    FriendLsitView() : Layout{kSize} {}
    void setPopup(Handle<MUIAlter> popup) { popup_ = std::move(popup); }

private:
    void init() override;
    void pick(const std::string& name);

    Handle<MUIAlter> popup_;
};

}  // namespace morvask
