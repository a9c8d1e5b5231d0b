#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace morvask {

/// A container, anchored at its bottom left, that may have a background colour and may clip its children.
class Layout : public Widget {
public:
    explicit Layout(Size size = {}) { setContentSize(size); }

    /// The colour's alpha is the background's own opacity. Nothing removes the background.
    void setBackGroundColor(std::optional<Color> color) { background_ = color; }

    /// What lies outside the box is then neither drawn nor touched.
    void setClippingEnabled(bool enabled) { clips_ = enabled; }
    bool isClippingEnabled() const { return clips_; }

    bool admitsTouchAt(Vec2 point) const override;

protected:
    void visit(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Color> background_;
    bool clips_ = false;
};

}  // namespace morvask
