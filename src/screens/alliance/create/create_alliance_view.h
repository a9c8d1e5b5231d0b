#pragma once

#include "engine/widgets/layout.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// Founding an alliance: a name, what it costs against what the player holds, and the button that founds it.
class CreateAllianceView : public Layout {
public:
    explicit CreateAllianceView(Size size) : Layout{size} {}

    /// Redraws what founding needs; true when the player holds all of it.
    bool updateNeed();
    void create();

private:
    void init() override;

    Handle<InputBox> uiNameInput_;
    Handle<XMLLabel> uiNeedTip_;
    Handle<Button> uiCreateButton_;
};

}  // namespace morvask
