#pragma once

#include <optional>
#include <string>

#include "engine/render/nine_slice.h"
#include "engine/widgets/widget.h"

namespace morvask {

/// A picture that can take touches, anchored at its centre. It takes the size of each picture loaded until it is
/// given a size of its own; from then on pictures are stretched to that.
class ImageView : public Widget {
public:
    /// `source` is a frame's name ("diamond.png") or an image's path ("res/images/...").
    explicit ImageView(const std::string& source = {}, std::optional<CapInsets> insets = {});

    /// The empty source shows nothing.
    void loadTexture(const std::string& source);
    /// Shows another picture in the present box.
    void showInPlace(const std::string& source);
    const std::string& getSource() const { return source_; }

    /// With insets the picture's borders keep their thickness.
    void setCapInsets(std::optional<CapInsets> insets) { insets_ = insets; }
    /// Whether it is drawn as a frame stretched over its box, rather than as a picture.
    bool isFrame() const { return insets_.has_value(); }

protected:
    void onResize() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string source_;
    FramePtr frame_;
    std::optional<CapInsets> insets_;
    bool hasOwnSize_ = false;
};

}  // namespace morvask
