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
    /// Works out again what the draw needs of the frame, for the size the sprite has now.
    void mapFrame();

    /// What the draw needs of the frame, kept together at the start of the sprite's own members, so that drawing
    /// reads no memory but these: its texture and its quad for `mappedSize_`.
    Size mappedSize_;
    TexturePtr texture_;
    UvQuad quad_;
    /// Not when the frame is null or its part in view was trimmed away.
    bool showsQuad_ = false;
    Blend blend_ = Blend::Normal;
    FramePtr frame_;
};

}  // namespace morvask
