#pragma once

#include <string>

namespace morvask {

/// The background of a window or a tab page: one of the stock pictures 1 to 4, none for any other number, or a
/// frame name or image path.
struct WindowBack {
    WindowBack(int stock) {
        if (stock >= 1 && stock <= 4) source = "windowBack" + (stock == 1 ? "" : std::to_string(stock)) + ".jpg";
    }
    WindowBack(std::string picture) : source{std::move(picture)} {}
    WindowBack(const char* picture) : source{picture} {}

    /// Empty for none.
    std::string source;
};

}  // namespace morvask
