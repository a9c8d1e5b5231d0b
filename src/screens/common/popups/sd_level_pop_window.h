#pragma once

#include "ui/buttons/button.h"

namespace morvask {

/// Raises the senior command level, for honour medals and revenge points.
class SDlevelPopWindow : public Layout {
public:
    /// In a pop-up that any tap beside its button closes.
    static void show();

private:
    void init() override;
    void refresh();
    void upgrade();

    Handle<XMLLabel> level_;
    Handle<XMLLabel> medals_;
    Handle<XMLLabel> revenge_;
    Handle<XMLLabel> troops_;
    Handle<Button> button_;
};

}  // namespace morvask
