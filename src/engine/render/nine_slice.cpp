/*
 * Stretches a picture over a box by cutting both into three slices along each axis and drawing
 * each pair of matching parts as a quad. The borders keep their size while the box has room for
 * them, and the centre takes up the difference. Picture rows count from the top but the box's y
 * axis points up, so rows are mirrored when placed.
 */
#include "engine/render/nine_slice.h"

#include <array>

namespace morvask {
namespace {

/// The edges of the three slices along one axis.
using Cuts = std::array<double, 4>;

// A picture of 90 by 60 gives the centre {30, 20, 30, 20} for `Nine` and {30, 0, 30, 60} for `H3`.
// Rounding down keeps cuts on whole pixels: a width of 100 splits into 33, 34 and 33.
Rect centreOf(const CapInsets& insets, Size picture) {
    if (const Rect* centre = std::get_if<Rect>(&insets)) return *centre;
    const Stretch stretch = std::get<Stretch>(insets);
    if (stretch == Stretch::CentrePixel) return {std::floor(picture.width / 2), std::floor(picture.height / 2), 1, 1};
    const double side = stretch == Stretch::V3 ? 0 : std::floor(picture.width / 3);
    const double top = stretch == Stretch::H3 ? 0 : std::floor(picture.height / 3);
    return {side, top, picture.width - 2 * side, picture.height - 2 * top};
}

// Insets reaching past the picture's far edge are held to it, leaving empty slices.
Cuts cutPicture(double start, double length, double whole) {
    return {0, std::min(start, whole), std::min(start + length, whole), whole};
}

Cuts cutBox(const Cuts& picture, double length) {
    const double lastBorder = picture[3] - picture[2];
    const double borders = picture[1] + lastBorder;
    // Borders of 30 and 30 in a box of 40 shrink by 2/3 to 20 each, and the centre vanishes.
    const double scale = borders > length ? length / borders : 1;
    return {0, picture[1] * scale, length - lastBorder * scale, length};
}

/// Smooth sampling reads half a pixel past a slice, which a stretch would smear into a wide gradient.
void keepInside(double& start, double& length) {
    // A slice one pixel wide shrinks to a single point at its centre, giving one even colour.
    const double margin = std::min(0.5, length / 2);
    start += margin;
    length -= 2 * margin;
}

}  // namespace

void drawNineSlice(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const CapInsets& insets,
                   Size size) {
    if (size.width <= 0 || size.height <= 0 || !renderer.isVisible(state.transform, {{}, size})) return;
    const Rect centre = centreOf(insets, frame.size);
    const Cuts partX = cutPicture(centre.x, centre.width, frame.size.width);
    const Cuts partY = cutPicture(centre.y, centre.height, frame.size.height);
    const Cuts boxX = cutBox(partX, size.width);
    const Cuts boxY = cutBox(partY, size.height);

    std::array<Quad, 9> quads;
    size_t count = 0;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect part{partX[column], partY[row], partX[column + 1] - partX[column], partY[row + 1] - partY[row]};
            const Rect place{boxX[column], size.height - boxY[row + 1], boxX[column + 1] - boxX[column],
                             boxY[row + 1] - boxY[row]};
            auto quad = frame.quad(part, place);
            if (!quad) continue;
            // Only slices that really stretch are trimmed; one drawn at about its own size keeps
            // all its pixels.
            if (place.width > part.width + 1) keepInside(quad->source.x, quad->source.width);
            if (place.height > part.height + 1) keepInside(quad->source.y, quad->source.height);
            quads[count++] = *quad;
        }
    }
    renderer.drawQuads(state, frame.texture, std::span{quads}.first(count));
}

}  // namespace morvask
