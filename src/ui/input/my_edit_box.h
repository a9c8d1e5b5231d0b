#pragma once

#include <string>

#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "ui/text/css_styles.h"

namespace morvask {

/// A text field in the default style on a stretched picture, anchored at its bottom left.
class MyEditBox : public EditBox {
public:
    MyEditBox(Size size, const std::string& background)
        : EditBox{size, make<ImageView>(background, Stretch::CentrePixel)} {
        setAnchorPoint(anchor::kBottomLeft);
        setFontSize(*defaultCssStyle.size);
    }
};

}  // namespace morvask
