#pragma once

#include "engine/widgets/edit_box.h"
#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The bar over the world: where the map is, and the ways to somewhere else.
class WorldMapTopBar : public HomeWorldBar {
public:
    void setCurrentPos(int x, int y) override;

private:
    void init() override;
    Handle<EditBox> addInput(std::string_view placeholder);
    void showHomeInInputs();
    void locate();
    void search();

    Handle<XMLLabel> uiCurrentPos_;
    Handle<EditBox> inputX_;
    Handle<EditBox> inputY_;
};

}  // namespace morvask
