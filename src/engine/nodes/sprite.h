#pragma once

#include <string>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace morvask {

/// Shows one picture, at the picture's untrimmed size and anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(FramePtr frame = nullptr);
    /// `source` is a frame's name ("diamond.png") or an image's path ("res/images/...").
    explicit Sprite(const std::string& source);

    /// Takes the frame's size; null shows nothing and keeps the size.
    void setSpriteFrame(FramePtr frame);
    void setSpriteFrame(const std::string& source);
    const FramePtr& getSpriteFrame() const { return frame_; }

    void setBlend(Blend blend) { blend_ = blend; }

    void stretchTo(std::optional<double> width, std::optional<double> height) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FramePtr frame_;
    Blend blend_ = Blend::Normal;
};

}  // namespace morvask
