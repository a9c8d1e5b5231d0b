#pragma once

#include "engine/widgets/edit_box.h"

namespace morvask {

/// The single-line text field of every form, in the default text style.
class InputBox : public EditBox {
public:
    static constexpr Size kDefaultSize{240, 50};

    /// Without a back it gets the standard one.
    explicit InputBox(Size size = kDefaultSize, NodePtr scale9Back = nullptr);

    /// Whether a touch beside the field only ends the editing, and reaches no control of the screen.
    void setIsShowMask(bool isShowMask) { isShowMask_ = isShowMask; }
    bool getIsShowMask() const { return isShowMask_; }

private:
    class Mask;

    void raise(const Event<EditBox&>& event) override;

    bool isShowMask_ = false;
    Handle<Mask> mask_;
};

}  // namespace morvask
