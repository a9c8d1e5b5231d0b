#pragma once

#include <string>

#include "engine/widgets/layout.h"

namespace morvask {

class ImageView;
class ProgressTimer;
class Sprite;
class XMLLabel;

/// The VIP points gathered towards the next level, on a bar as large as its back picture, with "points/needed" on a
/// plate that fits the text. The store, the VIP window and the sign-in show it, each with its own pictures.
class VipPointsBar : public Layout {
public:
    VipPointsBar(std::string back, std::string fore) : back_{std::move(back)}, fore_{std::move(fore)} {}

    /// The bar is full once the points reach the need, and empty for points below 0.
    void show(std::int64_t points, std::int64_t needed);
    /// The player's own, from VipManager.
    void showPlayer();

    double filled() const;

private:
    void init() override;

    std::string back_;
    std::string fore_;
    Handle<ProgressTimer> bar_;
    Handle<ImageView> plate_;
    Handle<XMLLabel> text_;
};

}  // namespace morvask
