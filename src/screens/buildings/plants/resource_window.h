#pragma once

#include "screens/common/tabbed_window.h"

namespace morvask {

/// Offers the plants that may be built on an empty plot, and closes once one is under construction.
/// The guide finds its list by the name "listView".
class ResourceWindow : public TabbedWindow {
public:
    explicit ResourceWindow(int location) : TabbedWindow{"ResourceWindow"}, location_{location} {}

private:
    void init() override;
    NodePtr makeList(Size size);
    void onBuilt();

    int location_;
};

}  // namespace morvask
