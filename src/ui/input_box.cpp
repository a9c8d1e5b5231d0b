/*
 * Adds a default look and an optional touch-catching mask to the edit box. raise sees each event
 * before the base class does: BEGAN brings up the scene's mask and ENDED hides it a frame later.
 * Fields in one scene share a single mask, which is hidden and reused rather than removed.
 */
#include "ui/input_box.h"

#include "base/log.h"
#include "base/scheduler.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/director.h"
#include "ui/text/css_styles.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr Rect kBackCentre{12, 13, 2, 1};

}  // namespace

/// Covers the scene while one of its fields is edited.
class InputBox::Mask : public Layout {
public:
    static Handle<Mask> showOn(Scene& scene) {
        for (const NodePtr& child : scene.getChildren()) {
            if (auto* mask = dynamic_cast<Mask*>(child.get())) {
                // When editing passes straight from one field to another, the first field's hide
                // is still pending and would take the mask from the second.
                mask->hiding_.stop();
                mask->setVisible(true);
                return mask;
            }
        }
        return scene.addChild(make<Mask>(), kTopmostOrder);
    }

    Mask() : Layout{visibleSize()} { setTouchEnabled(true); }

    /// The touch that ended the editing must still meet the mask.
    void hideNextFrame() {
        hiding_.timeOut({this, [this] { setVisible(false); }}, 0);
    }

private:
    Timer hiding_;
};

InputBox::InputBox(Size size, NodePtr scale9Back)
    : EditBox{size, scale9Back ? std::move(scale9Back) : make<Scale9Sprite>("inputBoxBack.png", kBackCentre)} {
    setFontSize(*defaultCssStyle.size);
}

void InputBox::raise(const Event<EditBox&>& event) {
    logInfo("editBox evt=>event:{},target:{}", event.key().text, getName());
    // mask_ stays empty without the option, so ENDED then has nothing to hide.
    if (event.key() == BEGAN.key() && isShowMask_) mask_ = Mask::showOn(runningScene());
    // Tests mask_ and not the option, so the mask still goes if the option is switched off during
    // editing. The exchange makes a second ENDED harmless.
    if (event.key() == ENDED.key() && mask_) std::exchange(mask_, {})->hideNextFrame();
    EditBox::raise(event);
}

}  // namespace morvask
