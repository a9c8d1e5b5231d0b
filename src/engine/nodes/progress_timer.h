#pragma once

#include <string>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace morvask {

/// A bar that uncovers its picture from one edge. It has the picture's size, is anchored at its centre and starts
/// empty.
class ProgressTimer : public Node {
public:
    enum class From { Left, Right, Bottom, Top };

    /// `source` is a frame's name or an image's path.
    explicit ProgressTimer(const std::string& source, From from = From::Left);

    /// Held within 0 to 100; not-a-number, as from 0 of 0, counts as 0.
    void setPercentage(double percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.0) : 0; }
    double getPercentage() const { return percentage_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FramePtr frame_;
    From from_;
    double percentage_ = 0;
};

}  // namespace morvask
