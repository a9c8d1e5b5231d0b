#pragma once

#include <string>

#include "engine/render/nine_slice.h"
#include "engine/scene/node.h"

namespace morvask {

/// A picture that fills its content size while its borders keep their thickness. It starts at the picture's own size
/// and is anchored at its centre.
class Scale9Sprite : public Node {
public:
    explicit Scale9Sprite(FramePtr frame, const CapInsets& insets = Stretch::Nine);
    /// `source` is a frame's name or an image's path.
    explicit Scale9Sprite(const std::string& source, const CapInsets& insets = Stretch::Nine);

    /// Keeps the content size.
    void setSpriteFrame(FramePtr frame) { frame_ = std::move(frame); }
    void setSpriteFrame(const std::string& source) { frame_ = SpriteFrameCache::get().picture(source); }
    const FramePtr& getSpriteFrame() const { return frame_; }
    void setCapInsets(const CapInsets& insets) { insets_ = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FramePtr frame_;
    CapInsets insets_;
};

}  // namespace morvask
